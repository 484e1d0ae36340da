#pragma once
// Builds a rival's tree over its blackboard: fresh nodes for each branch and the eight-child root.
#include <memory>

#include "npc/behavior_tree/BTNode.h"

namespace KT52::NPC::BehaviorTree {

class BTTreeBuilder {
 public:
  static constexpr float kChaseDuration = 6.0f;
  static constexpr float kChaseCooldown = 2.0f;
  static constexpr float kBotScanInterval = 3.0f;

  static std::shared_ptr<BTNode> Build(const std::shared_ptr<NPCBlackboard>& blackboard, bool stealFirst);
};

}  // namespace KT52::NPC::BehaviorTree
