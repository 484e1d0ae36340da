/*
 * Sends clicks and both setters through Set, which ignores unchanged values, consults the group,
 * stores the state, updates the graphic and raises the event last. SetGroup and the destructor
 * keep the group's list in step.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group != nullptr) group->RegisterToggle(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  if (!on && g != nullptr && !g->CanSwitchOff(this)) return;
  // Runs before isOn_ changes, so listeners of the toggles going off still see this one as off.
  if (on && g != nullptr) g->NotifyToggleOn(this, notify);
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace Platform
