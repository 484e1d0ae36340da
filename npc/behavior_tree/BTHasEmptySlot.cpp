/*
 * Answers within one tick by asking the house for a free slot; a missing house counts as Failure.
 */
#include "npc/behavior_tree/BTHasEmptySlot.h"
#include "world/HouseController.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTHasEmptySlot::Execute() {
  Ombrel::Building::HouseController* house = House();
  if (house == nullptr) return NodeStatus::Failure;
  return house->GetSlotFree(false) != nullptr ? NodeStatus::Success : NodeStatus::Failure;
}

}  // namespace KT52::NPC::BehaviorTree
