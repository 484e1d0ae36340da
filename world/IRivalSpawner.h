#pragma once
// The rivals' manager as a rival house asks it for its owner at the house's first frame. The manager creates the
// rival, binds it (HouseController::SetOwnerNPC, SetupBlackboard) and answers its object. It installs itself with Set
// when it is created and clears it when it goes; until then no house gets an owner, as when the manager does not
// exist. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Platform {
class GameObject;
}
namespace Ombrel::Building {
class HouseController;
}

namespace Ombrel {

class IRivalSpawner : public Platform::ServiceSlot<IRivalSpawner> {
 public:
  virtual ~IRivalSpawner() = default;
  virtual Platform::GameObject* SpawnNPCForHouse(Building::HouseController& house) = 0;

  static IRivalSpawner& Fallback();
};

}  // namespace Ombrel
