#pragma once
#include <cstdint>

#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Walks to the claimed street bot, sends it to a free slot of the house once within kReachBot, then walks home and
// pays a quarter of its cost there. A bot once sent is charged exactly once, whatever ends the collection (a
// knock-down, an interruption, the house filling up meanwhile): the slot seats it either way.
class BTCollectBot : public BTLeaf {
 public:
  enum class CollectionState : int32_t { MovingToBot = 0, BringingToHouse = 1, Completed = 2 };
  static constexpr float kReachBot = 3.0f;
  static constexpr float kArrivalHome = 2.0f;
  static constexpr int64_t kPriceDivisor = 4;

  using BTLeaf::BTLeaf;
  CollectionState state = CollectionState::MovingToBot;
  int64_t botCost = 0;

  NodeStatus Execute() override;
  void OnTerminate(NodeStatus status) override;
  bool HasUnpaidBot() const { return unpaid_; }

 private:
  NodeStatus MoveToBot();
  NodeStatus BringHome();
  NodeStatus Fail();
  void ReleaseTarget();
  void Pay();

  bool unpaid_ = false;  // a bot was sent to the house and its price is still owed
};

}  // namespace KT52::NPC::BehaviorTree
