/*
 * Steers by the blackboard's homePosition and not by House(), and fails only when that position is
 * gone.
 */
#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Walks home; done within kArrival of the house.
class BTReturnHome : public BTLeaf {
 public:
  static constexpr float kArrival = 2.0f;
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override {
    SetState(NPCBlackboard::NPCState::ReturningHome);
    Platform::Transform* home = blackboard->homePosition.get();
    if (home == nullptr) return NodeStatus::Failure;
    MoveTo(home->position());
    if (DistanceTo(home->position()) > kArrival) return NodeStatus::Running;
    // Idle is set on arrival only; during the walk the state stays ReturningHome.
    SetState(NPCBlackboard::NPCState::Idle);
    return NodeStatus::Success;
  }
};

}  // namespace KT52::NPC::BehaviorTree
