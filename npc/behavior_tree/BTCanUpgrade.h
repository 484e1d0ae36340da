#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Succeeds when the rival has at least its upgrade threshold in money. No tree uses it.
class BTCanUpgrade : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    return blackboard->currentMoney >= blackboard->upgradeThreshold ? NodeStatus::Success : NodeStatus::Failure;
  }
};

}  // namespace KT52::NPC::BehaviorTree
