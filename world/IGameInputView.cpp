#include "world/IGameInputView.h"

namespace Ombrel {

namespace {
class Silent : public IGameInputView {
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
}  // namespace

IGameInputView& IGameInputView::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
