/*
 * Goes through walking, marking and finishing, one state per Execute, so at least three ticks pass
 * before Success. What remains afterwards is the trap flag, its timer and lastActionTime on the
 * blackboard.
 */
#include "npc/behavior_tree/BTPlaceTrap.h"

#include "world/HouseController.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTPlaceTrap::Execute() {
  SetState(NPCBlackboard::NPCState::Idle);
  Ombrel::Building::HouseController* house = House();
  if (house == nullptr) {
    ResetState();
    return NodeStatus::Failure;
  }
  switch (state) {
    case PlaceTrapState::MovingToTrapPosition:
      // Worked out afresh each tick, so the point follows the house. A house at the origin facing
      // +z gives (0, 0, 2), and a rival standing at the origin has already arrived.
      trapPosition = house->transform()->position() + house->transform()->forward() * kAhead;
      MoveTo(trapPosition);
      if (DistanceTo(trapPosition) <= kArrival) state = PlaceTrapState::PlacingTrap;
      return NodeStatus::Running;
    case PlaceTrapState::PlacingTrap:
      blackboard->isTrapPlaced = true;
      blackboard->trapRemainingTime = blackboard->trapDuration;
      state = PlaceTrapState::Completed;
      return NodeStatus::Running;
    case PlaceTrapState::Completed:
      blackboard->lastActionTime = Now();
      ResetState();
      return NodeStatus::Success;
  }
  return NodeStatus::Failure;
}

}  // namespace KT52::NPC::BehaviorTree
