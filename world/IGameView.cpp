#include "world/IGameView.h"

namespace Ombrel {

namespace {
class Silent : public IGameView {
 public:
  void ShowAlertPanelAndMess(const std::string&) override {}
  void ShowTextAlert(const std::string&) override {}
};
IGameView*& installed() {
  static IGameView* service = nullptr;
  return service;
}
}  // namespace

IGameView& IGameView::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IGameView::Set(IGameView* service) { installed() = service; }

}  // namespace Ombrel
