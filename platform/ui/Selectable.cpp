/*
 * Derives a control's tint on request from its current state, so no stored tint has to be
 * refreshed when a canvas group changes. Pointer events only adjust the press count.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectAt(gameObject()).interactable;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return colors_.disabledColor;
  return IsPressed() ? colors_.pressedColor : colors_.normalColor;
}

Color Selectable::TintFor(const Graphic* graphic) {
  if (graphic == nullptr) return Color::white();
  for (Selectable* s : graphic->gameObject()->GetComponents<Selectable>())
    if (s->targetGraphic() == graphic) return s->CurrentTint();
  return Color::white();
}

void Selectable::OnPointerDown(const PointerEventData&) { ++pressCount_; }

void Selectable::OnPointerUp(const PointerEventData&) {
  // OnDisable zeroes the count while a pointer may still be down; its later release must not take
  // the count below zero.
  if (pressCount_ > 0) --pressCount_;
}

}  // namespace Platform
