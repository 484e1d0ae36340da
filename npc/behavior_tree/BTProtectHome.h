#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Goes after the blackboard's current enemy. No tree uses it, and nothing sets an enemy yet, so it succeeds at once.
class BTProtectHome : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    SetState(NPCBlackboard::NPCState::ProtectingHome);
    Platform::Transform* enemy = blackboard->currentEnemy.get();
    if (enemy == nullptr) return NodeStatus::Success;
    MoveTo(enemy->position());
    return NodeStatus::Running;
  }
};

}  // namespace KT52::NPC::BehaviorTree
