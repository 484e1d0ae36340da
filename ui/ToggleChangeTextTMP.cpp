/*
 * Subscribes to its object's toggle and, on each change, reads the state back from the toggle to
 * choose the label's colour.
 */
#include "ui/ToggleChangeTextTMP.h"

#include "platform/engine/GameObject.h"

namespace Ombrel::Helpers {

void ToggleChangeTextTMP::Start() {
  tog = GetComponent<Platform::Toggle>();
  if (!tog) return;
  Platform::Handle<ToggleChangeTextTMP> self = this;
  tog->onValueChanged.Add([self](bool) {
    if (self) self->OnToggleChange();
  });
}

void ToggleChangeTextTMP::OnToggleChange() {
  if (!tog || !text) return;
  text->SetColor(tog->isOn() ? textColorOn : textColorOff);
}

}  // namespace Ombrel::Helpers
