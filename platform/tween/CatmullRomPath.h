#pragma once
// A Catmull-Rom curve in full 3D through a list of points (uniform parameter; the two ends continue the first and
// last segment straight on). The curve is measured by `resolution` samples per segment, and PointAt walks it by
// length, so a path tween travels at even speed whatever the spacing of the points. With one point the path is
// that point; with none it is the origin.
#include <vector>

#include "platform/engine/Vector3.h"

namespace Platform {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vector3> points, int resolution);

  // The point at this share of the path's measured length (clamped to [0, 1]).
  Vector3 PointAt(float percentage) const;
  // The curve itself: segment i runs from points()[i] (t = 0) to points()[i + 1] (t = 1).
  Vector3 Evaluate(int segment, float t) const;

  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  int segmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
  int resolution() const { return resolution_; }
  const std::vector<Vector3>& points() const { return points_; }
  // resolution samples per segment, from its start, and the last point: segmentCount() * resolution() + 1.
  const std::vector<Vector3>& samples() const { return samples_; }

 private:
  Vector3 ControlPoint(int index) const;

  std::vector<Vector3> points_;
  int resolution_ = 1;
  std::vector<Vector3> samples_;
  std::vector<float> cumulative_;
};

}  // namespace Platform
