/*
 * Scrolls by shifting the content's anchoredPosition. Clamping and both directions of the
 * normalized position start from Bounds, which expresses the content and the viewport in the
 * viewport's local space. A drag step is measured in that same space, applied, clamped and only
 * then reported, so listeners receive the position after the clamp. Without a content, these
 * operations change nothing.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform {

RectTransform* ScrollRect::viewport() const {
  RectTransform* v = viewport_.get();
  return v != nullptr ? v : GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& content) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return false;
  view = v->rect();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector3 lo = v->transform()->InverseTransformPoint(corners[0]);
  Vector3 hi = v->transform()->InverseTransformPoint(corners[2]);
  // The corners can swap sides when the content is mirrored by a negative scale; min and fabs keep
  // the rectangle's size from going negative.
  content = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
  return true;
}

// How far the content must move on one axis to obey the clamp rule; `pinLow` pins a small content to the low edge.
static float Correction(float viewMin, float viewMax, float contentMin, float contentMax, bool pinLow) {
  // With a view of 0..100 and content at 20..80, pinning low moves it by -20 and pinning high by
  // +20.
  if (contentMax - contentMin <= viewMax - viewMin) return pinLow ? viewMin - contentMin : viewMax - contentMax;
  if (contentMin > viewMin) return viewMin - contentMin;
  // Content at -30..90 in a view of 0..100 leaves a gap of 10 at the high end, so it moves by +10.
  // Content larger than the view cannot leave a gap at both ends.
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0.0f;
}

void ScrollRect::ClampContent() {
  if (movement_ != MovementType::Clamped) return;
  Rect view, content;
  if (!Bounds(view, content)) return;
  Vector2 fix{horizontal_ ? Correction(view.xMin(), view.xMax(), content.xMin(), content.xMax(), true) : 0.0f,
              vertical_ ? Correction(view.yMin(), view.yMax(), content.yMin(), content.yMax(), false) : 0.0f};
  if (fix != Vector2::zero()) content_->SetAnchoredPosition(content_->anchoredPosition() + fix);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (c == nullptr || v == nullptr) return;
  Camera* cam = e.pressEventCamera.get();
  Vector2 now, before;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position, cam, now)) return;
  // Both points are projected and then subtracted, which turns the pixel delta into viewport units
  // whatever the canvas scale or camera.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position - e.delta, cam, before)) return;
  Vector2 step = now - before;
  if (!horizontal_) step.x = 0.0f;
  if (!vertical_) step.y = 0.0f;
  c->SetAnchoredPosition(c->anchoredPosition() + step);
  ClampContent();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

Vector2 ScrollRect::normalizedPosition() const {
  Rect view, content;
  if (!Bounds(view, content)) return Vector2::zero();
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    float room = contentSize - viewSize;
    // Content that fits has no room to scroll and reads as 0, which also avoids dividing by zero.
    return room <= 0.0f ? 0.0f : (viewMin - contentMin) / room;
  };
  return {axis(view.xMin(), view.width, content.xMin(), content.width),
          axis(view.yMin(), view.height, content.yMin(), content.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  Rect view, content;
  if (!Bounds(view, content)) return;
  // With view width 100, content width 300 and p.x = 0.5, the content's left edge goes 100 left of
  // the view's, which normalizedPosition reads back as 0.5.
  Vector2 target{view.xMin() - Mathf::Clamp01(p.x) * std::max(content.width - view.width, 0.0f),
                 view.yMin() - Mathf::Clamp01(p.y) * std::max(content.height - view.height, 0.0f)};
  Vector2 move{horizontal_ ? target.x - content.xMin() : 0.0f, vertical_ ? target.y - content.yMin() : 0.0f};
  content_->SetAnchoredPosition(content_->anchoredPosition() + move);
}

}  // namespace Platform
