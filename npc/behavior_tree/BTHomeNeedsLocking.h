#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Succeeds while the rival's home is not locked. No tree uses it.
class BTHomeNeedsLocking : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override { return blackboard->isHomeLocked ? NodeStatus::Failure : NodeStatus::Success; }
};

}  // namespace KT52::NPC::BehaviorTree
