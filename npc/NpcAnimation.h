#pragma once
// Drives a rival's model animator from its movement and blackboard: "Forward" 1 while moving, else 0; the steal pose
// on the upper-body layer (1); the ride, knock-down and attack animations. An attack swing lasts kAttackLength of
// real time, its weapon collider on from the start (again at kWeaponOnAgain) until kWeaponOff; a swing asked for
// while one plays is ignored. Main thread only.
#include "world/EntityMovement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenRef.h"

namespace KT52::NPC {
class NPCBlackboard;
}

namespace Ombrel::NPC {

class NPCController;

class NpcAnimation : public Platform::Behaviour {
 public:
  static constexpr const char* isMovingParam = "IsMoving";
  static constexpr const char* isIdleParam = "Idle";
  static constexpr const char* moveSpeedParam = "Forward";
  static constexpr const char* isStealingParam = "Stealing";
  static constexpr const char* knockbackState = "KnockbackFall";
  static constexpr const char* anim_ride = "Ride";
  static constexpr const char* anim_attack = "Attacking";
  static constexpr const char* attackAnimationState = "Attack";
  static constexpr const char* attack_speed = "AttackSpeed";
  static constexpr int kUpperLayer = 1;
  static constexpr float kAttackSpeed = 1.2f;
  static constexpr float kWeaponOnAgain = 0.3f;
  static constexpr float kWeaponOff = 1.0f;
  static constexpr float kAttackLength = 1.2f;

  Platform::Handle<Platform::Animator> animator;
  Platform::Handle<NPCController> npcController;
  Platform::Handle<EntityMovement> entityMovement;
  bool isMoving = false;
  bool isAttacking = false;

  KT52::NPC::NPCBlackboard* blackboard() const;
  Platform::Animator* GetAnimator() const { return animator.get(); }

  void SetAnimRide();
  void SetWeightAnimation(float weight);
  void SetAnimationStealing();
  void ResetAnimationStealing();
  void SetAnimationKnockback(bool enable);
  void SetAnimationAttack();
  void SetIdleAnimation();
  void UpdateMovementAnimation();
  void UpdateStateAnimation();

  void Awake() override;
  void Update() override;

 private:
  bool FindAnimator();
  void SetWeapon(bool on) const;
};

}  // namespace Ombrel::NPC
