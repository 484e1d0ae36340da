/*
 * Works out which part of an image's rectangle is visible under its fill settings. Linear fills
 * become one box; radial fills become a start angle and a signed sweep about a pivot point. Sector
 * splits that sweep into wedges, and Wedge outlines each by following rays to the border. The
 * result is computed afresh on every call from the current rectangle, so a resize needs no notice
 * here.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Mathf.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

using Polygon = std::vector<Vector2>;

Polygon Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

Vector2 Direction(float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// Where a ray from `c` (inside or on the edge of r) leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, Vector2 d) {
  // An axis the ray runs along can never be the first border reached, so it gets infinity. The
  // small threshold matters because cos(90 degrees) in floats is about -4e-8, not 0.
  constexpr float inf = std::numeric_limits<float>::infinity();
  float tx = d.x > 1e-7f ? (r.xMax() - c.x) / d.x : (d.x < -1e-7f ? (r.xMin() - c.x) / d.x : inf);
  float ty = d.y > 1e-7f ? (r.yMax() - c.y) / d.y : (d.y < -1e-7f ? (r.yMin() - c.y) / d.y : inf);
  return c + d * std::max(0.0f, std::min(tx, ty));
}

// Angle of p seen from c, in degrees, counted from `from` counter-clockwise into [0, 360).
float AngleFrom(Vector2 c, Vector2 p, float from) {
  float a = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg - from;
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign of its input: a point at 45 degrees counted from 90 gives -45, which
  // becomes 315.
  return a < 0.0f ? a + 360.0f : a;
}

// The part of r seen from c between angles lo and hi (counter-clockwise, hi - lo at most 90): convex.
Polygon Wedge(const Rect& r, Vector2 c, float lo, float hi) {
  Polygon out{c, Exit(r, c, Direction(lo))};
  std::vector<std::pair<float, Vector2>> corners;
  for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()}, Vector2{r.xMax(), r.yMax()},
                         Vector2{r.xMin(), r.yMax()}}) {
    // A corner lying on c has no angle; this happens in Radial90, where the pivot is itself a
    // corner.
    if ((corner - c).sqrMagnitude() < 1e-8f) continue;
    float a = AngleFrom(c, corner, lo);
    // Corners on the two bounding rays are left out, since Exit already supplies those points.
    if (a > 1e-4f && a < hi - lo - 1e-4f) corners.push_back({a, corner});
  }
  // Angular order makes the outline follow the border from lo to hi without crossing itself.
  std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [a, corner] : corners) out.push_back(corner);
  out.push_back(Exit(r, c, Direction(hi)));
  return out;
}

// The sector from `start` sweeping `sweep` degrees (negative: clockwise), cut into convex wedges.
std::vector<Polygon> Sector(const Rect& r, Vector2 c, float start, float sweep) {
  std::vector<Polygon> out;
  if (std::fabs(sweep) < 1e-4f) return out;
  // A clockwise sweep covers the same area as a counter-clockwise one from its far end: start 90,
  // sweep -45 becomes 45 to 90.
  float lo = sweep > 0.0f ? start : start + sweep;
  float hi = lo + std::fabs(sweep);
  // A 200 degree sweep from 0 gives 0-90, 90-180 and 180-200; the tolerance prevents a sliver at
  // the end.
  for (float a = lo; a < hi - 1e-4f; a += 90.0f) out.push_back(Wedge(r, c, a, std::min(a + 90.0f, hi)));
  return out;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetSprite(SpriteRef sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  CanvasRegistry::MarkChanged(this);
}

Vector2 Image::preferredSize() const { return sprite_ ? sprite_->size : Vector2::zero(); }

std::vector<std::vector<Vector2>> Image::FillGeometry() const {
  Rect r = rectTransform()->rect();
  Polygon whole = Box(r.xMin(), r.yMin(), r.xMax(), r.yMax());
  if (type_ != Type::Filled || fillAmount_ >= 1.0f) return {whole};
  float f = fillAmount_;
  // An empty fill yields no polygons at all, rather than one without area.
  if (f <= 0.0f) return {};
  float cw = fillClockwise_ ? -1.0f : 1.0f;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
      if (fillOrigin_ == 0) return {Box(r.xMin(), r.yMin(), r.xMin() + r.width * f, r.yMax())};
      // Any origin but 0 counts as the right side, so 2 and 3 act like 1.
      return {Box(r.xMax() - r.width * f, r.yMin(), r.xMax(), r.yMax())};
    case FillMethod::Vertical:
      if (fillOrigin_ == 0) return {Box(r.xMin(), r.yMin(), r.xMax(), r.yMin() + r.height * f)};
      return {Box(r.xMin(), r.yMax() - r.height * f, r.xMax(), r.yMax())};
    case FillMethod::Radial90: {
      // Corner and the counter-clockwise-first of its two edges.
      const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                  {r.xMax(), r.yMin()}};
      const float firstEdge[4] = {0.0f, 270.0f, 180.0f, 90.0f};
      // Corner 0 spans 0 to 90 degrees: clockwise at half fill starts at 90 and stops at 45.
      // SetFillOrigin's clamp to 0..3 keeps the table lookups in range.
      float start = fillClockwise_ ? firstEdge[fillOrigin_] + 90.0f : firstEdge[fillOrigin_];
      return Sector(r, corners[fillOrigin_], start, cw * 90.0f * f);
    }
    case FillMethod::Radial180: {
      const Vector2 centres[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
      const float inward[4] = {90.0f, 0.0f, 270.0f, 180.0f};
      // The half turn reaches 90 degrees either side of the inward direction. From the bottom
      // edge, clockwise at half fill runs from 180 to 90, the left half.
      float start = fillClockwise_ ? inward[fillOrigin_] + 90.0f : inward[fillOrigin_] - 90.0f;
      return Sector(r, centres[fillOrigin_], start, cw * 180.0f * f);
    }
    case FillMethod::Radial360: {
      const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
      return Sector(r, r.center(), starts[fillOrigin_], cw * 360.0f * f);
    }
  }
  return {whole};
}

}  // namespace Platform
