#pragma once
// A rival's body: the link to its house, its name label, its character model, default weapon, pet and mount, the
// income it collects from its house every second, the move wrapper its behaviour tree walks with, the one map item it
// may pick up, and the knock-down. Without attach points (no PlayerCharacterEquipment under it) it holds no weapon.
//
// Knock-down: traps, melee weapons, turret bullets and a locked house knock the rival down (INpcKnockback). It falls
// for 2 s of real time with the tree held (state Falling), then the tree is reset; when the hit came from someone
// (the player first, else the nearest other rival within 5 m of the source) it lies 1 s more and then runs at them.
// A hit while down is ignored; a hit after getting up but before that counter-attack cancels the pending one and
// starts afresh. An interruption puts a bot it was carrying back into the robbed slot and drops its street-bot claim.
//
// The blackboard is the tree's from spawn on (the manager hands it over), shared with the house. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "world/EntityMovement.h"
#include "world/IStuckRecoveryHome.h"
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/Text.h"
#include "world/PlayerCharacterEquipment.h"
#include "world/INpcKnockback.h"

namespace Ombrel::Building {
class HouseController;
}
namespace KT52::NPC {
class NPCBehaviorTree;
}
namespace Ombrel::Item {
class ItemCtr;
}

namespace Ombrel::NPC {

class NpcAnimation;
class NpcTrigger;

class NPCController : public Platform::Behaviour, public INpcKnockback, public IStuckRecoveryHome {
 public:
  std::string npcId;
  Platform::Handle<Platform::Text> txtName;
  Platform::Handle<Building::HouseController> houseController;
  std::shared_ptr<KT52::NPC::NPCBlackboard> npcBlackboard;
  Platform::Handle<EntityMovement> movement;
  std::function<void()> currentMoveCompleteCallback;
  Platform::Handle<NpcTrigger> npcTrigger;
  Platform::Handle<Character::PlayerCharacterEquipment> equipment;
  Platform::Handle<NpcAnimation> npcAnimation;
  Platform::Handle<Item::ItemCtr> currentEquip;
  bool equipItem = false;
  float timeRefesh = 0.0f;
  Platform::Handle<KT52::NPC::NPCBehaviorTree> npcBehavior;
  Platform::Handle<Platform::GameObject> modelCharacter;
  Platform::Handle<Platform::GameObject> effectStun;
  bool isKnockback = false;
  Platform::Handle<Platform::Collider> blockColider;

  static Platform::Handle<NPCController> specialNPCDragon;

  // Tallies for run summaries.
  int64_t botsCollected = 0;
  int64_t botsStolen = 0;
  int64_t botsStolenFromPlayer = 0;
  int64_t botsSold = 0;
  int64_t timesSentHome = 0;

  void SetHouseData(Building::HouseController* house);
  void MoveTo(Platform::Vector3 position, std::function<void()> onComplete, float speed);
  void OnGetKnockbackOrPush(Platform::Vector3 sourcePosition, bool isPush, bool enableBox, bool isHouse) override;
  void InterruptCurrentBehavior();
  Platform::GameObject* FindAttackerAtPosition(Platform::Vector3 attackPosition) const;
  void OnForceAttackPlayer();

  void OnEquipItem(Item::ItemCtr* item);
  void SetModel();
  void EquipItemDefault();
  void EquipPetDefault();
  void EquipVehicleDefault();
  void SetLayerForHouse(Building::HouseController* house);
  void ExcludeLayersForNPC(int npcLayer);
  void AutoColectIncome();
  // Only writes a line: rivals do not upgrade their houses' items, and nothing calls it.
  void TryUpgradeItem();

  bool HasHome() const override;
  Platform::Vector3 HomeReturnPoint() const override;
  KT52::NPC::NPCBlackboard* HomeBlackboard() override { return npcBlackboard.get(); }
  void OnSentHome() override { ++timesSentHome; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  void Recover(KT52::NPC::NPCBlackboard::NPCState previous, Platform::Handle<Platform::GameObject> attacker);
  void CounterAttack(Platform::Handle<Platform::GameObject> attacker);
  void ShowStun(bool show);
  void SetBlockCollider(bool enabled);
  void HoldModelOnBody();
  void RunAt(Platform::Transform* target);

  int32_t blockMask_ = 0;  // the sphere's excluded layers while it blocks
  Platform::TweenHandle knockdownCall_;
  Platform::TweenHandle counterAttackCall_;
};

}  // namespace Ombrel::NPC
