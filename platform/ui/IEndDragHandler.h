#pragma once
// A component implementing this receives OnEndDrag: the dragged pointer was lifted or cancelled.
// Delivered by the EventSystem at the frame's start, only while the component's object is active (and, for a
// behaviour, while it is enabled). Events go to the first object, from the one hit up through its parents, that has
// a handler; every handler of that object receives them. Anything may be created or destroyed inside a handler.
#include "platform/ui/PointerEventData.h"

namespace Platform {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Platform
