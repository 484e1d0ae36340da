/*
 * Swallows both kinds of alert in one shared object that Fallback creates on first use.
 */
#include "world/IGameView.h"

namespace Ombrel {

namespace {
class Silent : public IGameView {
 public:
  void ShowAlertPanelAndMess(const std::string&) override {}
  void ShowTextAlert(const std::string&) override {}
};
}  // namespace

IGameView& IGameView::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
