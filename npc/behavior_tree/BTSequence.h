#pragma once
// Ticks its children in order from the current one; the first that fails or runs answers for the sequence, and when
// all succeed the sequence succeeds.
#include "npc/behavior_tree/BTComposite.h"

namespace KT52::NPC::BehaviorTree {

class BTSequence : public BTComposite {
 public:
  using BTComposite::BTComposite;
  NodeStatus Execute() override;
};

}  // namespace KT52::NPC::BehaviorTree
