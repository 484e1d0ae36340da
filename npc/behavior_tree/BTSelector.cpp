/*
 * Resumes the search at the stored index and leaves the index on a child that runs, so the next
 * tick goes straight back to it.
 */
#include "npc/behavior_tree/BTSelector.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTSelector::Execute() {
  const int count = static_cast<int>(children.size());
  if (count == 0 || currentChildIndex >= count) return NodeStatus::Failure;
  for (int tried = 0; tried < count; ++tried) {
    BTNode* child = children[currentChildIndex].get();
    const NodeStatus status = child != nullptr ? child->Tick() : NodeStatus::Failure;
    if (status != NodeStatus::Failure) return status;
    // From index 2 of 3 the order is 2, 0, 1; after a full round of failures the index is back
    // where it began.
    currentChildIndex = (currentChildIndex + 1) % count;
  }
  return NodeStatus::Failure;
}

}  // namespace KT52::NPC::BehaviorTree
