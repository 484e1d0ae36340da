/*
 * Supplies rival tools that do nothing and answer mode 0, from one static object built on first
 * use.
 */
#include "player/IRivalTools.h"

namespace Ombrel {

namespace {
class NoRivals : public IRivalTools {
 public:
  int OnChangeModeRuntime() override { return 0; }
  void OnDragonNpcAttackPlayer() override {}
};
}  // namespace

IRivalTools& IRivalTools::Fallback() {
  static NoRivals none;
  return none;
}

}  // namespace Ombrel
