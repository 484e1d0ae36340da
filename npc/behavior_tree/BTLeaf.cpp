/*
 * Reaches the rival's body, house and position through the blackboard's npcController on every
 * call, with nothing cached in the leaf, so a body that is gone is noticed at the next call.
 */
#include "npc/behavior_tree/BTLeaf.h"

#include "npc/NPCController.h"
#include "platform/engine/Time.h"
#include "world/HouseController.h"

namespace KT52::NPC::BehaviorTree {

Ombrel::NPC::NPCController* BTLeaf::Body() const { return blackboard->npcController.get(); }

Ombrel::Building::HouseController* BTLeaf::House() const {
  Ombrel::NPC::NPCController* body = Body();
  return body != nullptr ? body->houseController.get() : nullptr;
}

Platform::Vector3 BTLeaf::Position() const {
  Ombrel::NPC::NPCController* body = Body();
  // Without a body the position is the origin, and DistanceTo then measures from there; House() is
  // null in the same case.
  return body != nullptr ? body->transform()->position() : Platform::Vector3::zero();
}

float BTLeaf::DistanceTo(Platform::Vector3 point) const { return Platform::Vector3::Distance(Position(), point); }

void BTLeaf::MoveTo(Platform::Vector3 point) const {
  if (Ombrel::NPC::NPCController* body = Body()) body->MoveTo(point, nullptr, kLeafMoveSpeed);
}

float BTLeaf::Now() { return Platform::Time::time(); }

}  // namespace KT52::NPC::BehaviorTree
