#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// An unlocked rival decides to lock its house on about three passes in ten; the draw comes at every evaluation.
class CheckLockHouseProbability : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    const bool decide = blackboard->ShouldLockHouse();
    return decide && !blackboard->isHomeLocked ? NodeStatus::Success : NodeStatus::Failure;
  }
};

}  // namespace KT52::NPC::BehaviorTree
