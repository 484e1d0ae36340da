#pragma once
// Ticks its children from the current one until one succeeds or runs. A failing child hands over to the next in the
// same tick, wrapping after the last, but each child is tried at most once per tick: when all fail the selector fails.
#include "npc/behavior_tree/BTComposite.h"

namespace KT52::NPC::BehaviorTree {

class BTSelector : public BTComposite {
 public:
  using BTComposite::BTComposite;
  NodeStatus Execute() override;
  void ForceReset() override {
    BTComposite::ForceReset();
    timeCountFalling = 0.0f;
  }
};

}  // namespace KT52::NPC::BehaviorTree
