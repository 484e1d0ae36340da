/*
 * Turns a rival's state into animator parameters, in two ways. Each frame Update polls the
 * movement and the blackboard, while the steal, ride, knock-down and attack calls come from
 * outside and act at once. They share the upper layer's weight: steal and attack raise it to 1,
 * and idle, knock-down and the end of a swing drop it to 0, so the last caller wins.
 */
#include "npc/NpcAnimation.h"

#include "npc/NPCController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "world/ItemCtr.h"

namespace Ombrel::NPC {

using State = KT52::NPC::NPCBlackboard::NPCState;

void NpcAnimation::Awake() {
  // A controller assigned beforehand is kept.
  if (!npcController) npcController = GetComponent<NPCController>();
  entityMovement = GetComponent<EntityMovement>();
}

KT52::NPC::NPCBlackboard* NpcAnimation::blackboard() const {
  NPCController* body = npcController.get();
  return body != nullptr ? body->npcBlackboard.get() : nullptr;
}

// Searches again on each call until an animator turns up in the children, so the model may be
// attached after Awake.
bool NpcAnimation::FindAnimator() {
  if (!animator) animator = GetComponentInChildren<Platform::Animator>();
  return static_cast<bool>(animator);
}

void NpcAnimation::Update() {
  if (!FindAnimator()) return;
  if (blackboard() == nullptr) return;
  UpdateMovementAnimation();
  UpdateStateAnimation();
}

// Uses the animator unchecked, so FindAnimator must have succeeded first, as Update ensures.
void NpcAnimation::UpdateMovementAnimation() {
  EntityMovement* movement = entityMovement.get();
  isMoving = movement != nullptr && movement->IsMoving();
  animator->SetFloat(moveSpeedParam, isMoving ? 1.0f : 0.0f);
}

void NpcAnimation::UpdateStateAnimation() {
  if (blackboard()->currentState == State::Idle) SetIdleAnimation();
}

void NpcAnimation::SetAnimRide() {
  if (FindAnimator()) animator->SetBool(anim_ride, true);
}

void NpcAnimation::SetWeightAnimation(float weight) {
  if (FindAnimator()) animator->SetLayerWeight(kUpperLayer, weight);
}

void NpcAnimation::SetAnimationStealing() {
  if (!FindAnimator()) return;
  SetWeightAnimation(1.0f);
  animator->SetBool(isStealingParam, true);
}

void NpcAnimation::ResetAnimationStealing() {
  if (!FindAnimator()) return;
  SetWeightAnimation(0.0f);
  animator->SetBool(isStealingParam, false);
}

void NpcAnimation::SetIdleAnimation() {
  if (!FindAnimator()) return;
  animator->SetBool(isStealingParam, false);
  SetWeightAnimation(0.0f);
}

// The upper layer is silenced first so that a steal or attack pose does not cover the fall on
// layer 0. Play at time 0 restarts the fall even when the rival is already down.
void NpcAnimation::SetAnimationKnockback(bool enable) {
  if (!FindAnimator()) return;
  if (!enable) {
    animator->SetBool(knockbackState, false);
    return;
  }
  SetWeightAnimation(0.0f);
  animator->SetBool(knockbackState, true);
  animator->Play(knockbackState, 0, 0.0f);
}

// The collider goes on at 0 s, on again at 0.3 s and off at 1.0 s; the swing ends at 1.2 s.
// isAttacking is raised only once an animator is found, because the last delayed call is what
// clears it.
void NpcAnimation::SetAnimationAttack() {
  if (isAttacking || !FindAnimator()) return;
  isAttacking = true;
  SetWeightAnimation(1.0f);
  animator->SetFloat(attack_speed, kAttackSpeed);
  animator->SetBool(anim_attack, true);
  animator->Play(attackAnimationState, kUpperLayer, 0.0f);
  SetWeapon(true);
  // The delayed calls outlast this method, so they capture a handle and test it instead of holding
  // a raw pointer.
  Platform::Handle<NpcAnimation> self = this;
  Platform::Tween::DelayedCall(kWeaponOnAgain, [self] {
    if (self) self->SetWeapon(true);
  })->SetLink(gameObject());
  Platform::Tween::DelayedCall(kWeaponOff, [self] {
    if (self) self->SetWeapon(false);
  })->SetLink(gameObject());
  Platform::Tween::DelayedCall(kAttackLength, [self] {
    if (!self) return;
    if (self->animator) self->animator->SetBool(anim_attack, false);
    self->SetWeightAnimation(0.0f);
    self->isAttacking = false;
    self->SetWeapon(false);
  })->SetLink(gameObject());
}

// The held weapon's hit collider: the hit is that collider touching the target.
void NpcAnimation::SetWeapon(bool on) const {
  // The equipped item is looked up on each call, so a weapon changed in mid-swing is the one
  // switched from then on.
  NPCController* body = npcController.get();
  if (body == nullptr) return;
  if (Item::ItemCtr* weapon = body->currentEquip.get()) weapon->OnOffCollider(on);
}

}  // namespace Ombrel::NPC
