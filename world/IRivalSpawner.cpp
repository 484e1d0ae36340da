/*
 * Answers nullptr for any house through one shared object, so callers must accept a missing owner.
 */
#include "world/IRivalSpawner.h"

namespace Ombrel {

namespace {
class Silent : public IRivalSpawner {
 public:
  Platform::GameObject* SpawnNPCForHouse(Building::HouseController&) override { return nullptr; }
};
}  // namespace

IRivalSpawner& IRivalSpawner::Fallback() {
  static Silent silent;
  return silent;
}

}  // namespace Ombrel
