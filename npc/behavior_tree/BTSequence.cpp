/*
 * Keeps its place in currentChildIndex, so a running child is ticked again next time without
 * repeating those that already succeeded.
 */
#include "npc/behavior_tree/BTSequence.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTSequence::Execute() {
  const int count = static_cast<int>(children.size());
  while (currentChildIndex < count) {
    BTNode* child = children[currentChildIndex].get();
    const NodeStatus status = child != nullptr ? child->Tick() : NodeStatus::Failure;
    if (status != NodeStatus::Success) return status;
    ++currentChildIndex;
  }
  // A sequence without children gets here at once and succeeds.
  return NodeStatus::Success;
}

}  // namespace KT52::NPC::BehaviorTree
