/*
 * Decides whether the rival has someone to chase and leaves the answer on the blackboard as
 * currentIntruder, isChasing and currentChaseTime. Execute first lets a running chase use up its
 * time; only then does CheckForRemainingIntruders look for a target, with the house's intruder
 * list consulted before anyone else. Each new target starts the clock from zero.
 */
#include "npc/behavior_tree/BTDetectHomeIntruder.h"

#include <limits>

#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/voxel/CubelanePlayer.h"
#include "world/HouseController.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::NPC::ModeRuntime;
using Ombrel::NPC::NPCManager;
using Platform::Transform;

NodeStatus BTDetectHomeIntruder::Execute() {
  if (blackboard->isChasing && blackboard->currentIntruder) {
    blackboard->currentChaseTime += Platform::Time::deltaTime();
    // The clock advances only when this node executes. With a chaseTimeout of 10, a total of 9.9
    // keeps the target; at 10 the chase is dropped and a new search starts in the same tick, which
    // may pick the same target again.
    if (blackboard->currentChaseTime < blackboard->chaseTimeout) return NodeStatus::Success;
    blackboard->ResetChasing();
  }
  return CheckForRemainingIntruders();
}

NodeStatus BTDetectHomeIntruder::CheckForRemainingIntruders() {
  Ombrel::Building::HouseController* house = House();
  Transform* target = nullptr;
  if (house != nullptr && !house->intrudersInArea->empty()) {
    target = NearestIntruder();
    if (target == nullptr) return NodeStatus::Failure;
  } else {
    const float draw = Platform::Random::value();
    const NPCManager* manager = NPCManager::Instance();
    const bool sparePlayer = manager != nullptr && manager->modeRuntime == ModeRuntime::None_Atk_Player;
    // A draw of 0.4 means the player and 0.41 a rival; sparePlayer overrides the draw.
    const bool rivalFirst = draw > kPlayerChance || sparePlayer;
    target = rivalFirst ? NearestOtherRival() : Player();
    // Whoever is there when the drawn one is not: a lone rival goes for the player (unless the mode spares the
    // player), and with no avatar in the city a rival goes for another rival.
    if (target == nullptr) target = rivalFirst ? (sparePlayer ? nullptr : Player()) : NearestOtherRival();
  }
  if (target == nullptr) {
    blackboard->ResetChasing();
    return NodeStatus::Failure;
  }
  blackboard->currentIntruder = target;
  blackboard->currentChaseTime = 0.0f;
  blackboard->isChasing = true;
  return NodeStatus::Success;
}

// The first listed intruder, in list order, that still exists and stands in the zone.
Transform* BTDetectHomeIntruder::NearestIntruder() const {
  Transform* home = blackboard->homePosition.get();
  if (home == nullptr) return nullptr;
  // With a homeProtectionRadius of 10, an intruder counts up to a distance of 15 from
  // homePosition.
  const float zone = kIntruderZone * blackboard->homeProtectionRadius;
  // House() is not tested here because the one caller has already found the house and seen that
  // its list is not empty.
  for (const auto& entry : *House()->intrudersInArea) {
    Transform* intruder = entry.get();
    if (intruder == nullptr || intruder->IsDestroying()) continue;
    if (Platform::Vector3::Distance(intruder->position(), home->position()) <= zone) return intruder;
  }
  return nullptr;
}

Transform* BTDetectHomeIntruder::NearestOtherRival() const {
  const NPCManager* manager = NPCManager::Instance();
  if (manager == nullptr) return nullptr;
  const Ombrel::NPC::NPCController* self = Body();
  Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Ombrel::NPC::NPCController* rival : manager->Controllers()) {
    if (rival == self) continue;
    const float distance = DistanceTo(rival->transform()->position());
    // Equal distances keep the rival listed first, and with no other rival the result stays null.
    if (distance >= best) continue;
    best = distance;
    nearest = rival->transform();
  }
  return nearest;
}

Transform* BTDetectHomeIntruder::Player() {
  Platform::CubelanePlayer* player = Platform::CubelanePlayer::instance();
  return player != nullptr ? player->transform() : nullptr;
}

}  // namespace KT52::NPC::BehaviorTree
