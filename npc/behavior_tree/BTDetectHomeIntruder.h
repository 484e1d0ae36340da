#pragma once
#include "npc/behavior_tree/BTLeaf.h"

namespace KT52::NPC::BehaviorTree {

// Picks whom to go after: a chase under way goes on until its clock runs out; otherwise the first intruder still
// within kIntruderZone x homeProtectionRadius of home, else another rival (or always one when the player may not be
// attacked), else the player. The house's intruder list is left as it is: the push-out of a locked house needs
// everyone in the house, not only those near its centre. Fails, with the chase flags clear, when there is nobody.
class BTDetectHomeIntruder : public BTLeaf {
 public:
  static constexpr float kIntruderZone = 1.5f;
  static constexpr float kPlayerChance = 0.4f;  // with no intruder, a draw at or below it goes for the player
  using BTLeaf::BTLeaf;
  NodeStatus Execute() override;
  NodeStatus CheckForRemainingIntruders();

 private:
  Platform::Transform* NearestIntruder() const;
  Platform::Transform* NearestOtherRival() const;
  static Platform::Transform* Player();
};

}  // namespace KT52::NPC::BehaviorTree
