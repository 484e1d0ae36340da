#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// The root's last resort: the rival stands still for this tick.
class BTIdle : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    SetState(NPCBlackboard::NPCState::Idle);
    return NodeStatus::Success;
  }
};

}  // namespace KT52::NPC::BehaviorTree
