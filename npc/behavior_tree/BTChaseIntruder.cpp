/*
 * Decides on each tick whether a rival keeps running at its intruder, swings or gives up. The
 * target, the chasing flag and the chase clock live on the blackboard, while the swing times live
 * in the node. Each ending goes through EndChase, which clears both sides.
 */
#include "npc/behavior_tree/BTChaseIntruder.h"

#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "npc/NpcAnimation.h"
#include "platform/engine/Time.h"

namespace KT52::NPC::BehaviorTree {

NodeStatus BTChaseIntruder::Execute() {
  SetState(NPCBlackboard::NPCState::ChasingIntruder);
  const Ombrel::NPC::NPCManager* manager = Ombrel::NPC::NPCManager::Instance();
  if (manager != nullptr && manager->modeRuntime == Ombrel::NPC::ModeRuntime::None_Atk_Player) {
    EndChase();
    return NodeStatus::Success;
  }
  const float now = Now();
  // With a duration of 6 and a cooldown of 2, swings come at 0 s and just after 2 s and 4 s, and
  // the fight ends at 6 s. Ticks inside the cooldown return before the chase clock advances.
  if (isAttacking) {
    if (now - attackStartTime >= attackDuration) {
      EndChase();
      return NodeStatus::Failure;
    }
    if (now - attackDelayTime <= attackCooldown) return NodeStatus::Running;
  }
  Platform::Transform* intruder = blackboard->currentIntruder.get();
  if (intruder == nullptr || !blackboard->isChasing) {
    EndChase();  // a flag left on would keep every bot branch waiting for a chase that is not there
    return NodeStatus::Failure;
  }
  blackboard->currentChaseTime += Platform::Time::deltaTime();
  MoveTo(intruder->position());
  if (DistanceTo(intruder->position()) <= kSwingReach) {
    AttemptAttack(intruder->gameObject());
    // Set by the first swing only, so later swings do not prolong the fight.
    if (!isAttacking) attackStartTime = now;
    attackDelayTime = now;
    isAttacking = true;
    return NodeStatus::Running;
  }
  if (blackboard->currentChaseTime >= blackboard->chaseTimeout) {
    EndChase();
    return NodeStatus::Success;
  }
  return NodeStatus::Running;
}

void BTChaseIntruder::AttemptAttack(Platform::GameObject* target) const {
  Ombrel::NPC::NPCController* body = Body();
  if (body == nullptr || target == nullptr) return;
  if (Ombrel::NPC::NpcAnimation* animation = body->npcAnimation.get()) animation->SetAnimationAttack();
}

void BTChaseIntruder::EndChase() {
  isAttacking = false;
  blackboard->ResetChasing();
}

}  // namespace KT52::NPC::BehaviorTree
