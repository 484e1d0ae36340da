#pragma once
// Makes its toggles exclusive: when one is switched on, every other toggle of the group is switched off first (with
// or without notification, as the switch that caused it). With allowSwitchOff false the last toggle that is on cannot
// be switched off by itself (a click on it does nothing); SetAllTogglesOff still can. The group never switches a
// toggle on by itself. Toggles join with Toggle::SetGroup; destroyed toggles drop out.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Platform {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on, in joining order
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  std::vector<Toggle*> toggles() const;

  // ---- used by Toggle ----
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool sendCallback);
  bool CanSwitchOff(const Toggle* toggle) const;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Platform
