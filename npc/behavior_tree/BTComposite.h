#pragma once
// What the selector and the sequence share: children in priority order and the index of the child to tick next, so a
// composite that answered Running resumes at that child. One node object may be a child in several places; it keeps
// one state for all of them.
#include <memory>
#include <vector>

#include "npc/behavior_tree/BTNode.h"

namespace KT52::NPC::BehaviorTree {

class BTComposite : public BTNode {
 public:
  using Children = std::vector<std::shared_ptr<BTNode>>;

  BTComposite(std::shared_ptr<NPCBlackboard> board, Children nodes)
      : BTNode(std::move(board)), children(std::move(nodes)) {}

  void OnInitialize() override {
    currentChildIndex = 0;
    isInitialized = true;
  }
  void OnTerminate(NodeStatus status) override {
    isInitialized = false;
    if (status != NodeStatus::Running) currentChildIndex = 0;
  }
  const Children& GetChildren() const { return children; }
  // Ends a run from outside: terminates with Failure when running and starts again at the first child.
  virtual void ForceReset() {
    if (isInitialized) {
      OnTerminate(NodeStatus::Failure);
      isInitialized = false;
    }
    currentChildIndex = 0;
  }

  Children children;
  int currentChildIndex = 0;
};

}  // namespace KT52::NPC::BehaviorTree
