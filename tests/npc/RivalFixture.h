#pragma once
#include <memory>

#include "npc/NPCBehaviorTree.h"
#include "npc/NPCBotTargetManager.h"
#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "scenes/NpcTemplate.h"
#include "tests/support/HouseFixture.h"
#include "world/BotsManager.h"

namespace RivalsTest {

using namespace HousesTest;
using KT52::NPC::NPCBehaviorTree;
using KT52::NPC::NPCBlackboard;
using Ombrel::NPC::NPCController;
using Ombrel::NPC::NPCManager;
using State = NPCBlackboard::NPCState;
using Ombrel::Controller::BotsManager;
using Platform::Object;

// The house fixture's city with the rivals' manager and template: a rival house at the origin with its owner, and a
// player house 20 m along +x. Nothing walks on a navigation mesh here; bodies head straight for their targets.
class RivalFixture : public HousesTest::HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Hoardmania::Scenes::NpcTemplate::Register();
    GameObject::Find("Floor")->SetLayer(Platform::LayerMask::NameToLayer("Floor"));
    home = MakeHouse(false, 3, 0);
    playerHouse = MakeHouse(true, 3, 0, {20.0f, 0.0f, 0.0f});
    engine->Step(kFrame);  // the houses start before the manager exists: owners are spawned by the test
    manager = GameObject::Create("NPCManager")->AddComponent<NPCManager>();
    rival = Spawn(home);
    engine->Step(kFrame);
  }
  NPCController* Spawn(HouseController* house) {
    GameObject* object = manager->SpawnNPCForHouse(*house);
    return object != nullptr ? object->GetComponent<NPCController>() : nullptr;
  }
  // Lets the rival's delayed start pass, then stops its tree so a test drives the leaves itself.
  void Settle() {
    Run(1.1f);
    Tree().initialized = false;
  }
  NPCBlackboard& Board() const { return *rival->npcBlackboard; }
  NPCBehaviorTree& Tree() const { return *rival->npcBehavior; }
  void Place(Vector3 at) const { rival->transform()->SetPosition(at); }
  void Run(float seconds) { engine->Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }

  static constexpr float kFrame = 1.0f / 50.0f;
  HouseController* home = nullptr;
  HouseController* playerHouse = nullptr;
  NPCManager* manager = nullptr;
  NPCController* rival = nullptr;
};

}  // namespace RivalsTest
