#pragma once
// A component implementing this receives OnBeginDrag: a press on this object moved farther than the drag threshold.
// Delivered by the EventSystem at the frame's start, only while the component's object is active (and, for a
// behaviour, while it is enabled). Events go to the first object, from the one hit up through its parents, that has
// a handler; every handler of that object receives them. Anything may be created or destroyed inside a handler.
#include "platform/ui/PointerEventData.h"

namespace Platform {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Platform
