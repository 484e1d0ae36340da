/*
 * Runs a node's tick from start to end, and lets outside code cut a run short through the same
 * OnTerminate that a normal finish uses, so subclasses clean up in one place.
 */
#include "npc/behavior_tree/BTNode.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTNode::Tick() {
  if (!isInitialized) OnInitialize();
  if (blackboard && blackboard->currentState == NPCBlackboard::NPCState::Falling) {
    // With 0.5 per tick and a limit of 5.0, nine ticks are held and the tenth executes.
    timeCountFalling += kFallingHoldStep;
    if (timeCountFalling < kFallingHoldLimit) return NodeStatus::Running;
    timeCountFalling = 0.0f;
  }
  const NodeStatus status = Execute();
  lastStatus = status;
  if (status != NodeStatus::Running) OnTerminate(status);
  return lastStatus;
}

void BTNode::ForceFailure() {
  forceFailure = true;
  if (!isInitialized) return;
  OnTerminate(NodeStatus::Failure);
  isInitialized = false;
}

}  // namespace KT52::NPC::BehaviorTree
