#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Nothing else is under way (steal, collection, chase) and the action cooldown has passed.
class BTCheckCanStartNewAction : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    const NPCBlackboard& b = *blackboard;
    if (b.isStealing || b.isCollectingBot || b.isChasing) return NodeStatus::Failure;
    return Now() - b.lastActionTime >= b.actionCooldown ? NodeStatus::Success : NodeStatus::Failure;
  }
};

}  // namespace KT52::NPC::BehaviorTree
