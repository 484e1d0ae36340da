/*
 * Each tick sends the rival towards the lock item but measures its distance to LockPoint; on
 * arrival the lock is recorded on the blackboard and set on the house in the same tick.
 */
#include "npc/behavior_tree/BTGoHomeToRenewLock.h"

#include "world/HouseController.h"
#include "world/ItemController.h"

namespace KT52::NPC::BehaviorTree {

using Platform::Vector3;

Vector3 BTGoHomeToRenewLock::LockPoint(Vector3 house, Vector3 item) {
  Vector3 outward = (item - house).normalized();
  // The height is dropped after normalising, so a raised item shortens the shift: house (0, 0, 0)
  // and item (3, 4, 0) give 0.6 x 1.5 = 0.9 and the point (3.9, 0, 0).
  outward.y = 0.0f;
  Vector3 point = item + outward * kOutside;
  point.y = house.y;
  return point;
}

NodeStatus BTGoHomeToRenewLock::Execute() {
  SetState(NPCBlackboard::NPCState::RenewingHomeLock);
  Ombrel::Building::HouseController* house = House();
  if (house == nullptr || !house->itemLockFree) return NodeStatus::Failure;
  const Vector3 item = house->itemLockFree->transform()->position();
  MoveTo(item);
  if (DistanceTo(LockPoint(house->transform()->position(), item)) > kReach) return NodeStatus::Running;
  blackboard->isHomeLocked = true;
  blackboard->homeLockRemainingTime = blackboard->homeLockDuration;
  house->SetNpcAutoLock();
  return NodeStatus::Success;
}

}  // namespace KT52::NPC::BehaviorTree
