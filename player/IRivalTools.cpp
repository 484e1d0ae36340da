#include "player/IRivalTools.h"

namespace Ombrel {

namespace {
class NoRivals : public IRivalTools {
 public:
  int OnChangeModeRuntime() override { return 0; }
  void OnDragonNpcAttackPlayer() override {}
};
IRivalTools*& installed() {
  static IRivalTools* service = nullptr;
  return service;
}
}  // namespace

IRivalTools& IRivalTools::Current() {
  static NoRivals none;
  return installed() != nullptr ? *installed() : none;
}

void IRivalTools::Set(IRivalTools* service) { installed() = service; }

}  // namespace Ombrel
