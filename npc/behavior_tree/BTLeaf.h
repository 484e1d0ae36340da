#pragma once
// What the leaves share: the rival's body and house, its position, and the move every leaf makes (the body's
// MoveTo with no callback; arrival is measured by the leaf at each tick).
#include "npc/behavior_tree/BTNode.h"
#include "platform/engine/Vector3.h"

namespace Ombrel::NPC {
class NPCController;
}
namespace Ombrel::Building {
class HouseController;
}

namespace KT52::NPC::BehaviorTree {

class BTLeaf : public BTNode {
 public:
  using BTNode::BTNode;

  static constexpr float kLeafMoveSpeed = 3.5f;

 protected:
  Ombrel::NPC::NPCController* Body() const;
  Ombrel::Building::HouseController* House() const;
  Platform::Vector3 Position() const;
  float DistanceTo(Platform::Vector3 point) const;
  void MoveTo(Platform::Vector3 point) const;
  void SetState(NPCBlackboard::NPCState state) const { blackboard->currentState = state; }
  static float Now();
};

}  // namespace KT52::NPC::BehaviorTree
