#pragma once
// A pressable control: a click on it (pointer down and up over it without a drag) raises onClick while it is
// interactable (see Selectable). Press() does what a click does, for tests and scene bindings. onClick handlers run
// inside the event system's frame-start pass; a handler that captures an object should hold it by Handle, or
// remove itself (onClick.Remove) before that object goes away.
#include "platform/engine/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Raises onClick when the button is interactable; nothing otherwise.
  void Press();
  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace Platform
