#pragma once
// A component implementing this receives OnPointerDown: the pointer went down over this object (or over a child
// without a down handler of its own).
// Delivered by the EventSystem at the frame's start, only while the component's object is active (and, for a
// behaviour, while it is enabled). Events go to the first object, from the one hit up through its parents, that has
// a handler; every handler of that object receives them. Anything may be created or destroyed inside a handler.
#include "platform/ui/PointerEventData.h"

namespace Platform {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace Platform
