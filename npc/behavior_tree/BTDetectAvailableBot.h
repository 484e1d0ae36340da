#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Claims the dearest street bot the rival can pay in full and that no rival has claimed. A claim already held is
// kept while it is affordable; a fresh scan comes at most every checkInterval of game time.
class BTDetectAvailableBot : public BTLeaf {
 public:
  BTDetectAvailableBot(std::shared_ptr<NPCBlackboard> board, float interval)
      : BTLeaf(std::move(board)), checkInterval(interval) {}

  float lastCheckTime = 0.0f;
  float checkInterval = 3.0f;

  NodeStatus Execute() override;
};

}  // namespace KT52::NPC::BehaviorTree
