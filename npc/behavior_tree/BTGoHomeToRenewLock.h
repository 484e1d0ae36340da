#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Walks to the house's free lock item and locks the house once within kReach of a point kOutside in front of it
// (outwards from the house, at the house's height): the rival need not touch the item.
class BTGoHomeToRenewLock : public BTLeaf {
 public:
  static constexpr float kOutside = 1.5f;
  static constexpr float kReach = 3.0f;
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override;
  // Where the rival must come to lock: the item moved kOutside along the house-to-item direction, made horizontal.
  static Platform::Vector3 LockPoint(Platform::Vector3 house, Platform::Vector3 item);
};

}  // namespace KT52::NPC::BehaviorTree
