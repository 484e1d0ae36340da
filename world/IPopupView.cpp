/*
 * Reports no blocking and opens nothing, through one shared object. PopupDefensiveShown keeps the
 * base's false, so the defensive shop counts as closed too.
 */
#include "world/IPopupView.h"

namespace Ombrel {

namespace {
class NoPopups : public IPopupView {
 public:
  bool AnyPopupShowBlockTouchScreen() override { return false; }
  bool AnyPopupShowBlockAction() override { return false; }
  bool AnyPopupShowBlockMenu() override { return false; }
  void ShowPopupSetting() override {}
  void ShowPopupInternetWarning() override {}
  void ShowPopupCategoryBot() override {}
  void ShowPopupItems() override {}
  void ShowPopupDefensive(float, int) override {}
};
}  // namespace

IPopupView& IPopupView::Fallback() {
  static NoPopups none;
  return none;
}



}  // namespace Ombrel
