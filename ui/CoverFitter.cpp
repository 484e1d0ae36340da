/*
 * Lays a rectangle out again whenever the parent's size, the screen or the cover changes. Fit
 * gathers these inputs, with the cover converted into the parent's space by CoverInParent, and
 * stops if they equal the last ones. Otherwise it hands them to Place or FillFreeArea, which both
 * take the free strip from FreeArea and write anchors and scale. The geometry helpers work on
 * plain rectangles in one shared space, the parent's.
 */
#include "ui/CoverFitter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/IScreenCover.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

using namespace Platform;

namespace {

// Crossed corners give an empty rectangle, never a negative size: x from 10 to 4 becomes width 0
// at 10. FreeArea and Inset rely on this.
Rect Between(Vector2 min, Vector2 max) {
  return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

Rect Inset(const Rect& r, float by) {
  return Between({r.xMin() + by, r.yMin() + by}, {r.xMax() - by, r.yMax() - by});
}

// A point of the same space as `r` as fractions of `r` (0 at its lower-left corner, 1 at its upper-right one).
Vector2 Fraction(Vector2 point, const Rect& r) {
  return {r.width > 0.0f ? (point.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (point.y - r.y) / r.height : 0.0f};
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

// For a parent 1000 x 2000 with a cover over its top 200 units, the strip below is 1000 x 1800 and
// the other three have no area, so the lower one is returned.
Rect CoverFitter::FreeArea(const Rect& parent, const Rect& cover) {
  if (!parent.Overlaps(cover)) return parent;
  // A distance is negative where the cover reaches past the parent's edge; Between then flattens
  // that strip to zero area and it cannot win.
  const float below = cover.yMin() - parent.yMin(), above = parent.yMax() - cover.yMax();
  const float left = cover.xMin() - parent.xMin(), right = parent.xMax() - cover.xMax();
  const Rect strips[] = {
      Between({parent.xMin(), parent.yMin()}, {parent.xMax(), parent.yMin() + below}),
      Between({parent.xMin(), cover.yMax()}, {parent.xMax(), cover.yMax() + above}),
      Between({parent.xMin(), parent.yMin()}, {parent.xMin() + left, parent.yMax()}),
      Between({cover.xMax(), parent.yMin()}, {cover.xMax() + right, parent.yMax()}),
  };
  // Nothing beside a cover that hides the whole parent: a point in its middle, so what is laid out there shrinks.
  Rect best = Between(parent.center(), parent.center());
  // The comparison is strict, so of equal strips the earlier one wins, in the order below, above,
  // left, right.
  for (const Rect& strip : strips)
    if (strip.width * strip.height > best.width * best.height) best = strip;
  return best;
}

// Each side of the pivot is checked on its own, because scaling about the pivot shrinks both sides
// towards it. With the pivot 0.5 at x = 80, width 100 and an area from 0 to 100, the right side
// has 20 of the 50 units it needs, so the scale is 0.4.
float CoverFitter::ScaleToFit(Vector2 at, Vector2 size, Vector2 pivot, const Rect& area) {
  float scale = 1.0f;
  const auto limit = [&scale](float room, float extent) {
    // A side with no extent sets no limit. A pivot outside the area gives a negative ratio, which
    // the lower bound at the end replaces.
    if (extent > 0.0f) scale = std::min(scale, room / extent);
  };
  limit(at.x - area.xMin(), pivot.x * size.x);
  limit(area.xMax() - at.x, (1.0f - pivot.x) * size.x);
  limit(at.y - area.yMin(), pivot.y * size.y);
  limit(area.yMax() - at.y, (1.0f - pivot.y) * size.y);
  // A rectangle that fills the area exactly keeps its scale of 1 through rounding.
  if (scale > 0.999f) return 1.0f;
  return std::max(scale, Tuning::kCoverMinScale);
}

// The cover, kept at a gap, in the parent's own space; nothing when the screen is clear or this is not an overlay.
std::optional<Rect> CoverFitter::CoverInParent() const {
  std::optional<Rect> cover = IScreenCover::Current().CoveredRect();
  if (!cover) return std::nullopt;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  if (canvas == nullptr || canvas->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) return std::nullopt;
  const auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  if (parent == nullptr) return std::nullopt;
  const float gap = Tuning::kCoverGapPixels;
  // Overlay canvases keep their world units in screen pixels from the bottom left.
  parent->SyncWithParents();
  // The gap is added before the conversion, so it stays the same number of screen pixels at any
  // canvas scale. The corners are sorted afterwards because a mirrored parent swaps them.
  Vector3 a = parent->transform()->InverseTransformPoint({cover->xMin() - gap, cover->yMin() - gap, 0.0f});
  Vector3 b = parent->transform()->InverseTransformPoint({cover->xMax() + gap, cover->yMax() + gap, 0.0f});
  return Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void CoverFitter::Fit() {
  auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  if (parent == nullptr) return;
  const Inputs now{parent->rect(), CoverInParent(), Screen::width(), Screen::height()};
  // Only these inputs trigger a layout. A change to mode, padding or the rectangle's own size
  // waits until one of them changes too.
  if (laidOutFor_ && *laidOutFor_ == now) return;
  laidOutFor_ = now;
  if (mode == Mode::Screen)
    FillFreeArea(*rect, now);
  else
    Place(*rect, now);
}

namespace {

// Where a rectangle with these anchors, its pivot and its builder's position and size lies in `parent`.
struct Placed {
  Vector2 at;  // the pivot
  Vector2 size;
  Rect box;
};

Placed PlaceIn(const RectTransform& rect, const Rect& parent, Vector2 anchorMin, Vector2 anchorMax) {
  const Vector2 lower{parent.xMin(), parent.yMin()}, upper{parent.xMax(), parent.yMax()};
  const Vector2 boxMin = Lerp(lower, upper, anchorMin), boxMax = Lerp(lower, upper, anchorMax);
  Placed p;
  p.size = (boxMax - boxMin) + rect.sizeDelta();
  p.at = Lerp(boxMin, boxMax, rect.pivot()) + rect.anchoredPosition();
  const Vector2 corner = p.at - Vector2{rect.pivot().x * p.size.x, rect.pivot().y * p.size.y};
  p.box = {corner.x, corner.y, p.size.x, p.size.y};
  return p;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
         inner.yMax() <= outer.yMax();
}

}  // namespace

void CoverFitter::Place(RectTransform& rect, const Inputs& now) {
  // The design anchors are read once, because the code below overwrites them; a later read would
  // take moved anchors for the design.
  if (!designed_) {
    designMin_ = rect.anchorMin();
    designMax_ = rect.anchorMax();
    designed_ = true;
  }
  const Rect& whole = now.parent;
  const Placed designed = PlaceIn(rect, whole, designMin_, designMax_);
  // The test uses the design at full scale, so the rectangle returns to its own place once the
  // cover is gone.
  if (Inside(designed.box, Inset(whole, padding)) && !(now.cover && designed.box.Overlaps(*now.cover))) {
    rect.SetAnchors(designMin_, designMax_);
    SetScale(1.0f);
    return;
  }
  const Rect free = Inset(now.cover ? FreeArea(whole, *now.cover) : whole, padding);
  const Vector2 freeMin = Fraction({free.xMin(), free.yMin()}, whole);
  const Vector2 freeMax = Fraction({free.xMax(), free.yMax()}, whole);
  // If the free part is the lower 1800 of 2000 units and padding is 0, a design anchor of 1.0 in
  // height becomes 0.9.
  const Vector2 anchorMin = Lerp(freeMin, freeMax, designMin_), anchorMax = Lerp(freeMin, freeMax, designMax_);
  rect.SetAnchors(anchorMin, anchorMax);
  const Placed moved = PlaceIn(rect, whole, anchorMin, anchorMax);
  SetScale(ScaleToFit(moved.at, moved.size, rect.pivot(), free));
}

// For a parent 1000 x 2000 and a free part 1000 x 1800 the scale is 0.9 and the size 1111 x 2000,
// which covers exactly the free part once scaled. kCoverMinScale must stay above zero, as the size
// is divided by the scale.
void CoverFitter::FillFreeArea(RectTransform& rect, const Inputs& now) {
  const Rect& whole = now.parent;
  const Rect free = now.cover ? FreeArea(whole, *now.cover) : whole;
  float scale = 1.0f;
  if (whole.width > 0.0f && whole.height > 0.0f)
    scale = std::clamp(std::min(free.width / whole.width, free.height / whole.height), Tuning::kCoverMinScale, 1.0f);
  const Vector2 centre = Fraction(free.center(), whole);
  rect.SetAnchors(centre, centre);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({free.width / scale, free.height / scale});
  SetScale(scale);
}

void CoverFitter::SetScale(float scale) {
  const Vector3 current = transform()->localScale();
  // Writes only on a difference, and leaves the depth scale as it was.
  if (current.x != scale || current.y != scale) transform()->SetLocalScale({scale, scale, current.z});
}

}  // namespace Ombrel::UI
