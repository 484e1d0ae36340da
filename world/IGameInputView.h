#pragma once
// The HUD's button panel as the city and the player's controller call it: claim, sell, back-house, merge and
// defensive set-up buttons, and the defensive bar's selection. The HUD installs itself with Set when it is created
// and clears it when it goes; until then the calls do nothing. The pointer is not owned. Main thread only.
#include <optional>
#include <string>

#include "world/SlotMerge.h"
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IGameInputView : public Platform::ServiceSlot<IGameInputView> {
 public:
  virtual ~IGameInputView() = default;
  virtual void ShowButtonClaim() = 0;
  virtual void HideButtonClaim() = 0;
  virtual void ShowButtonSell() = 0;
  virtual void HideButtonSell() = 0;
  virtual void HideButtonInteract() = 0;
  virtual void ShowButtonBackHouse() = 0;
  virtual void HideButtonBackHouse() = 0;
  // Without a group the merge button goes.
  virtual void ShowButtonMerge(const std::optional<Building::SlotMerge>& slotMerge) = 0;
  virtual void OnShowHideButtonSetupDefensive(bool enable) = 0;
  virtual void OnSelectCurrentItem(const std::string& id, bool selected) = 0;

  static IGameInputView& Fallback();
};

}  // namespace Ombrel
