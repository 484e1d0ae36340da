/*
 * Builds a smooth curve through the points and lets callers walk it by distance. The constructor
 * samples the curve with Evaluate and adds up the distances in cumulative_. PointAt looks a
 * distance up in that table, turns it into a segment and t, and calls Evaluate again for the
 * point.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// A resolution of at least 1 keeps the divisions by resolution_ here and in PointAt valid.
CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  const int segments = segmentCount();
  if (segments == 0) return;
  samples_.reserve(static_cast<size_t>(segments * resolution_ + 1));
  // k stops short of t = 1 because that point is the next segment's t = 0. Three points at
  // resolution 10 give 20 samples, plus the last point below.
  for (int s = 0; s < segments; ++s)
    for (int k = 0; k < resolution_; ++k) samples_.push_back(Evaluate(s, static_cast<float>(k) / resolution_));
  samples_.push_back(points_.back());
  cumulative_.reserve(samples_.size());
  cumulative_.push_back(0.0f);
  for (size_t i = 1; i < samples_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
}

// Points beyond either end mirror their neighbour, so the curve leaves and reaches the ends along the end segments.
Vector3 CatmullRomPath::ControlPoint(int index) const {
  // Needs at least two points, which Evaluate checks first. With x values 2 and 5 at the start,
  // index -1 gives 2 * 2 - 5 = -1.
  const int n = static_cast<int>(points_.size());
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index >= n) return points_[n - 1] * 2.0f - points_[n - 2];
  return points_[index];
}

Vector3 CatmullRomPath::Evaluate(int segment, float t) const {
  if (points_.empty()) return Vector3::zero();
  if (points_.size() == 1) return points_[0];
  segment = std::clamp(segment, 0, segmentCount() - 1);
  const Vector3 p0 = ControlPoint(segment - 1);
  const Vector3 p1 = ControlPoint(segment);
  const Vector3 p2 = ControlPoint(segment + 1);
  const Vector3 p3 = ControlPoint(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // At t = 0 the terms reduce to p1 and at t = 1 to p2, so neighbouring segments meet at the given
  // points.
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 CatmullRomPath::PointAt(float percentage) const {
  if (points_.empty()) return Vector3::zero();
  if (points_.size() == 1) return points_[0];
  percentage = std::clamp(percentage, 0.0f, 1.0f);
  const int segments = segmentCount();
  float u = 0.0f;  // curve parameter over the whole path, in samples
  // All samples coincide, so there is no length to share out and the percentage is spread over the
  // parameter instead.
  if (length() <= 0.0f) {
    u = percentage * static_cast<float>(segments * resolution_);
  } else {
    const float distance = percentage * length();
    // Finds the span holding the distance. With cumulative lengths 0, 2, 6 and distance 3, j is 1,
    // within is 0.25 and u is 1.25.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t j = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    // At the full length the search ends past the table, and this steps back to the last span.
    j = std::min(j, cumulative_.size() - 2);
    const float span = cumulative_[j + 1] - cumulative_[j];
    const float within = span > 0.0f ? std::clamp((distance - cumulative_[j]) / span, 0.0f, 1.0f) : 0.0f;
    u = static_cast<float>(j) + within;
  }
  u /= static_cast<float>(resolution_);
  int segment = static_cast<int>(std::floor(u));
  if (segment >= segments) return points_.back();
  return Evaluate(segment, u - static_cast<float>(segment));
}

}  // namespace Platform
