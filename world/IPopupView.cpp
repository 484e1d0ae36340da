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
IPopupView*& installed() {
  static IPopupView* service = nullptr;
  return service;
}
}  // namespace

IPopupView& IPopupView::Current() {
  static NoPopups none;
  return installed() != nullptr ? *installed() : none;
}

IPopupView* IPopupView::Installed() { return installed(); }

void IPopupView::Set(IPopupView* service) { installed() = service; }

}  // namespace Ombrel
