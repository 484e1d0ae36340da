#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace Ombrel::Building {
class HouseController;
}

namespace KT52::NPC::BehaviorTree {

// Chooses the house to rob: the kept target while it stays robbable, else the player's house when robbable, else the
// nearest robbable house of another owner. Robbable: unlocked with a bot that can be stolen.
class BTFindHouseToStealBot : public BTLeaf {
 public:
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override;
  static bool IsRobbable(const Ombrel::Building::HouseController* house);
};

}  // namespace KT52::NPC::BehaviorTree
