#pragma once
// A rival's contacts with houses: entering another owner's house reports it as an intruder there, leaving any house
// takes it off that house's list, and bumping into a locked house's gate bounces it off. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Ombrel::Building {
class HouseController;
}

namespace Ombrel::NPC {

class NPCController;

class NpcTrigger : public Platform::Behaviour {
 public:
  static constexpr float kGatePush = 500.0f;

  Platform::Handle<Building::HouseController> homeController;
  Platform::Handle<NPCController> controller;
  bool isInsideHouse = false;
  Platform::Handle<Building::HouseController> currentHouseInside;

  void OnHandleContactBuildingNpc(Platform::GameObject* house);
  void OnHandleExitBuildingNpc(Platform::GameObject* house);
  void PushNPCAwayFromGate(const Platform::Collision& collision);
  bool CanAddForceKnockBack() const { return true; }

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;
  void OnTriggerExit(Platform::Collider* other) override;
  void OnCollisionEnter(const Platform::Collision& collision) override;
};

}  // namespace Ombrel::NPC
