#include "world/IRivalSpawner.h"

namespace Ombrel {

namespace {
class Silent : public IRivalSpawner {
 public:
  Platform::GameObject* SpawnNPCForHouse(Building::HouseController&) override { return nullptr; }
};
IRivalSpawner*& installed() {
  static IRivalSpawner* service = nullptr;
  return service;
}
}  // namespace

IRivalSpawner& IRivalSpawner::Current() {
  static Silent silent;
  return installed() != nullptr ? *installed() : silent;
}

void IRivalSpawner::Set(IRivalSpawner* service) { installed() = service; }

}  // namespace Ombrel
