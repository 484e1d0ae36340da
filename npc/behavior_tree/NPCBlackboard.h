#pragma once
// One rival's memory, shared by its behaviour tree, its body, its mover and its house. Plain data: whoever holds the
// rival's tree owns it through a shared_ptr; the house and the body keep the same pointer, so every writer sees the
// others' changes. References to scene objects are weak handles: test them before use.
//
// intrudersInArea is the house's own list once an intruder has entered (the house hands over its pointer), so
// additions and removals made by the house show here at once. Times are seconds of scaled game time.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "state/PlayerData.h"
#include "world/IHomeMemory.h"

namespace Ombrel::NPC {
class NPCController;
}
namespace Ombrel::Building {
class SlotController;
}
namespace Ombrel::Bot {
class BotController;
}

namespace KT52::NPC {

class NPCBlackboard : public IHomeMemory {
 public:
  enum class NPCState : int32_t {
    Idle = 0,
    CollectingResources = 1,
    ReturningHome = 2,
    ProtectingHome = 3,
    RobbingHouse = 4,
    UpgradingEquipment = 5,
    RenewingHomeLock = 6,
    ChasingIntruder = 7,
    CollectingBot = 8,
    Falling = 99,
  };

  Platform::Handle<Platform::Transform> homePosition;
  Platform::Handle<Ombrel::NPC::NPCController> npcController;
  float homeProtectionRadius = 3.0f;
  float homeLockDuration = 60.0f;
  float homeLockRemainingTime = 0.0f;
  bool isHomeLocked = false;
  float detectionRadius = 15.0f;
  float resourceSearchRadius = 30.0f;
  Platform::Handle<Platform::Transform> currentTargetResource;
  std::vector<Platform::Handle<Platform::Transform>> knownResourceLocations;
  float houseSearchRadius = 50.0f;
  Platform::Handle<Platform::Transform> targetHouseToRob;
  Platform::Handle<Ombrel::Building::SlotController> slotTargetRob;
  bool isStealing = false;
  Platform::Handle<Platform::Transform> currentEnemy;
  Platform::Handle<Platform::Transform> currentIntruder;
  std::shared_ptr<TransformList> intrudersInArea = std::make_shared<TransformList>();
  float chaseTimeout = 0.5f;
  float currentChaseTime = 0.0f;
  bool isChasing = false;
  Platform::Handle<Ombrel::Bot::BotController> targetBot;
  float botDetectionRadius = 20.0f;
  bool isCollectingBot = false;
  float lastActionTime = 0.0f;
  float actionCooldown = 2.0f;
  bool isActionInProgress = false;
  int64_t initialMoney = 10000;
  int64_t currentMoney = 0;
  int32_t upgradeThreshold = 100;

  float trapDuration = 60.0f;
  float trapRemainingTime = 0.0f;
  bool isTrapPlaced = false;

  NPCState currentState = NPCState::Idle;

  // Starting money: the greater of initialMoney and the player's coins, in whole 64-bit coins.
  void Init() {
    const Ombrel::PlayerData* player = Ombrel::PlayerData::Get();
    currentMoney = std::max(initialMoney, player != nullptr ? player->user_coin : int64_t{0});
  }
  void ResetChasing() {
    currentIntruder.Reset();
    isChasing = false;
    currentChaseTime = 0.0f;
  }
  void SetHome(Platform::Handle<Platform::Transform> home, bool locked) override {
    homePosition = home;
    isHomeLocked = locked;
    homeLockRemainingTime = homeLockDuration;
  }
  void SetHomeUnlocked() override { isHomeLocked = false; }
  void OnIntruderEntered(std::shared_ptr<TransformList> intruders) override {
    intrudersInArea = std::move(intruders);
    if (isChasing) return;
    currentChaseTime = 0.0f;
    isChasing = true;
  }
  void OnSentHome() override {
    isChasing = false;
    currentState = NPCState::ReturningHome;
  }
  bool ShouldLockHouse() const { return Platform::Random::value() <= houseLockProbability; }
  bool ShouldPlaceTrap() const { return Platform::Random::value() <= trapPlacementProbability; }

 private:
  float houseLockProbability = 0.3f;
  float trapPlacementProbability = 0.3f;
};

}  // namespace KT52::NPC
