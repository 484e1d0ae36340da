#pragma once
// A node of a rival's behaviour tree. Every node ticks by one rule: it starts (OnInitialize) when it is not running,
// is held while the rival lies knocked down, executes, and ends (OnTerminate) unless it answered Running, so a
// running node is resumed on the next tick. The knock-down hold is counted in ticks, not in time: each held tick adds
// kFallingHoldStep, and once the count reaches kFallingHoldLimit the node executes once and the count restarts.
//
// Nodes share their rival's blackboard and keep no references to scene objects of their own beyond what they hold
// for one run. Main thread only.
#include <memory>

#include "npc/behavior_tree/NPCBlackboard.h"
#include "npc/behavior_tree/NodeStatus.h"

namespace KT52::NPC::BehaviorTree {

class BTNode {
 public:
  static constexpr float kFallingHoldStep = 0.5f;
  static constexpr float kFallingHoldLimit = 5.0f;

  explicit BTNode(std::shared_ptr<NPCBlackboard> board) : blackboard(std::move(board)) {}
  virtual ~BTNode() = default;
  BTNode(const BTNode&) = delete;
  BTNode& operator=(const BTNode&) = delete;

  virtual void OnInitialize() { isInitialized = true; }
  virtual void OnTerminate(NodeStatus /*status*/) { isInitialized = false; }
  virtual NodeStatus Execute() = 0;

  NodeStatus Tick();
  NodeStatus GetLastStatus() const { return lastStatus; }
  void ForceFailure();

  std::shared_ptr<NPCBlackboard> blackboard;
  NodeStatus lastStatus = NodeStatus::Failure;
  bool isInitialized = false;
  bool forceFailure = false;
  float timeCountFalling = 0.0f;
};

}  // namespace KT52::NPC::BehaviorTree
