/*
 * Settles on a house in three stages and writes it to targetHouseToRob, which also serves as the
 * memory from one search to the next. IsRobbable is the one test for all three stages, so a target
 * that gets locked or runs out of bots is passed over at the next Execute.
 */
#include "npc/behavior_tree/BTFindHouseToStealBot.h"

#include <limits>

#include "world/HouseController.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::Building::HouseController;

bool BTFindHouseToStealBot::IsRobbable(const HouseController* house) {
  return house != nullptr && !house->IsDestroying() && !house->isLocked && house->GetSlotSteal(false) != nullptr;
}

NodeStatus BTFindHouseToStealBot::Execute() {
  NPCBlackboard& b = *blackboard;
  if (Platform::Transform* kept = b.targetHouseToRob.get()) {
    if (IsRobbable(kept->GetComponent<HouseController>())) return NodeStatus::Success;
  }
  // No distance is measured here: the player's house, when robbable, wins even over a rival's
  // house next door.
  if (HouseController* player = HouseController::GetPlayerHouse(); IsRobbable(player)) {
    b.targetHouseToRob = player->transform();
    return NodeStatus::Success;
  }
  const HouseController* own = House();
  HouseController* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (HouseController* house : HouseController::GetAllHouse(true)) {
    if (house == own || !IsRobbable(house)) continue;
    const float distance = DistanceTo(house->transform()->position());
    // Only a strictly nearer house replaces the best, so distances 30, 12 and 12 give the second
    // house.
    if (distance >= best) continue;
    best = distance;
    nearest = house;
  }
  if (nearest == nullptr) return NodeStatus::Failure;
  b.targetHouseToRob = nearest->transform();
  return NodeStatus::Success;
}

}  // namespace KT52::NPC::BehaviorTree
