#pragma once
// A rival's contacts with houses: entering another owner's house reports it as an intruder there, leaving any house
// takes it off that house's list, and bumping into a locked house's gate bounces it off, braked for a moment so that it
// lands on the street (npc/NpcConstants.h). Area items push the rival through it (ICharactor). Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "world/ICharactor.h"

namespace Ombrel::Building {
class HouseController;
}

namespace Ombrel::NPC {

class NPCController;

class NpcTrigger : public Platform::Behaviour, public Utils::ICharactor {
 public:
  static constexpr float kGatePush = 500.0f;

  Platform::Handle<Building::HouseController> homeController;
  Platform::Handle<NPCController> controller;
  bool isInsideHouse = false;
  Platform::Handle<Building::HouseController> currentHouseInside;

  void OnHandleContactBuildingNpc(Platform::GameObject* house);
  void OnHandleExitBuildingNpc(Platform::GameObject* house);
  void PushNPCAwayFromGate(const Platform::Collision& collision);
  Platform::Rigidbody* GetRig() override;
  bool CanAddForceKnockBack() override { return true; }
  void OnEquipItem(Item::ItemCtr* /*item*/) override {}

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;
  void OnTriggerExit(Platform::Collider* other) override;
  void OnCollisionEnter(const Platform::Collision& collision) override;
  void FixedUpdate() override;

 private:
  void BrakeBounce(Platform::Rigidbody& body);

  float brakeTimeLeft_ = 0.0f;  // s of game time the gate's bounce is still braked
  float dragBeforeBrake_ = 0.0f;
};

}  // namespace Ombrel::NPC
