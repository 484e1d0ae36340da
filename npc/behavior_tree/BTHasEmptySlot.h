#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// The rival's house has a free slot (first floor first, the second once unlocked).
class BTHasEmptySlot : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override;
};

}  // namespace KT52::NPC::BehaviorTree
