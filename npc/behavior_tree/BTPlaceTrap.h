#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Walks to a point in front of the house and marks a trap as placed; no trap object is made. Built with the tree
// but not reached from its root.
class BTPlaceTrap : public BTLeaf {
 public:
  enum class PlaceTrapState : int32_t { MovingToTrapPosition = 0, PlacingTrap = 1, Completed = 2 };
  static constexpr float kAhead = 2.0f;
  static constexpr float kArrival = 2.0f;

  using BTLeaf::BTLeaf;
  PlaceTrapState state = PlaceTrapState::MovingToTrapPosition;
  Platform::Vector3 trapPosition;

  NodeStatus Execute() override;
  void OnTerminate(NodeStatus status) override {
    isInitialized = false;
    if (status == NodeStatus::Failure) ResetState();
  }
  void ResetState() { state = PlaceTrapState::MovingToTrapPosition; }
};

}  // namespace KT52::NPC::BehaviorTree
