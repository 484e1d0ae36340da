/*
 * Clicks and direct presses share one interactable check before onClick fires.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace Platform
