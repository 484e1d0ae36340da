#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Decides now and then to place a trap, until one is placed.
class CheckPlaceTrapProbability : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    const bool decide = blackboard->ShouldPlaceTrap();
    return decide && !blackboard->isTrapPlaced ? NodeStatus::Success : NodeStatus::Failure;
  }
};

}  // namespace KT52::NPC::BehaviorTree
