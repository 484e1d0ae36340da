#pragma once
// The button panel that does nothing: what the city talks to before the HUD exists, and a base for views that
// care about a few of the calls only.
#include "world/IGameInputView.h"

namespace Ombrel {

class SilentInputView : public IGameInputView {
 public:
  void ShowButtonClaim() override {}
  void HideButtonClaim() override {}
  void ShowButtonSell() override {}
  void HideButtonSell() override {}
  void HideButtonInteract() override {}
  void ShowButtonBackHouse() override {}
  void HideButtonBackHouse() override {}
  void ShowButtonMerge(const std::optional<Building::SlotMerge>&) override {}
  void OnShowHideButtonSetupDefensive(bool) override {}
  void OnSelectCurrentItem(const std::string&, bool) override {}
};

}  // namespace Ombrel
