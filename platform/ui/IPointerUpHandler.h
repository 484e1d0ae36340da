#pragma once
// A component implementing this receives OnPointerUp: the pointer that went down on this object was lifted or
// cancelled, wherever it is now.
// Delivered by the EventSystem at the frame's start, only while the component's object is active (and, for a
// behaviour, while it is enabled). Events go to the first object, from the one hit up through its parents, that has
// a handler; every handler of that object receives them. Anything may be created or destroyed inside a handler.
#include "platform/ui/PointerEventData.h"

namespace Platform {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace Platform
