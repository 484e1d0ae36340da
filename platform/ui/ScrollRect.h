#pragma once
// A scrollable list: dragging over it (or over any child without a drag handler of its own) moves `content` inside
// `viewport` (its own rectangle when none is set) along the enabled axes. Clamped keeps the content covering the
// viewport where it is larger, and pinned to the viewport's left / top edge where it is smaller; Unrestricted lets it
// go anywhere. normalizedPosition is (0, 0) with the content's left and bottom edges at the viewport's, (1, 1) with
// its right and top edges there; onValueChanged reports it after every drag step. `content` must be a child of the
// viewport. Put a RectMask2D on the viewport so items outside it are neither drawn nor pressed.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Clamped = 2 };

  Event<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 private:
  // Content and viewport rectangles in the viewport's local space.
  bool Bounds(Rect& view, Rect& content) const;
  void ClampContent();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool dragging_ = false;
};

}  // namespace Platform
