/*
 * Keeps handles to the member toggles in joining order and decides which may be on. Toggle asks
 * CanSwitchOff before going off and calls NotifyToggleOn before going on. Both bulk switches go
 * back through the toggles' own setters, which ask CanSwitchOff again, so allowSwitchOff_ is
 * raised meanwhile and then restored.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  for (const auto& h : toggles_)
    if (h.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Handles whose toggle is gone are swept out here too; toggles() merely skips them.
  std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return !h || h.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = allowSwitchOff_;
  // Without this, a strict group with two toggles on would let the first go off and refuse the
  // second.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  bool allow = allowSwitchOff_;
  allowSwitchOff_ = true;  // the others go off even in a group that keeps one on: this one takes over
  for (Toggle* t : toggles()) {
    if (t == toggle || !t->isOn()) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allow;
}

bool ToggleGroup::CanSwitchOff(const Toggle* toggle) const {
  if (allowSwitchOff_) return true;
  // In a strict group a toggle may go off only while another one is on.
  for (Toggle* t : toggles())
    if (t != toggle && t->isOn()) return true;
  return false;
}

}  // namespace Platform
