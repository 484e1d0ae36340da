// The rival's knock-down, stun and counter-attack, its interruption and the forced attack on the player.
#include <limits>

#include "npc/NPCBehaviorTree.h"
#include "npc/NPCBotTargetManager.h"
#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "npc/NpcAnimation.h"
#include "npc/NpcConstants.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/voxel/CubelanePlayer.h"
#include "state/GameUtils.h"
#include "state/LayerName.h"
#include "world/BotController.h"
#include "world/SlotController.h"

namespace Ombrel::NPC {

using Platform::GameObject;
using Platform::Handle;
using Platform::Vector3;
using State = KT52::NPC::NPCBlackboard::NPCState;
namespace T = Tuning;

// Takes the rival out of its current behaviour, throws it and schedules Recover. The state turns
// to Falling before the interruption, and the attacker is looked up now, from where characters
// stand at the moment of the hit.
void NPCController::OnGetKnockbackOrPush(Vector3 sourcePosition, bool isPush, bool enableBox, bool isHouse) {
  if (isKnockback || !npcBlackboard) return;
  isKnockback = true;
  // A counter-attack still pending from the last knock-down would move the rival while it falls.
  counterAttackCall_.Kill();
  knockdownCall_.Kill();
  // Read before the next line overwrites it; Recover goes back to this state when there is nobody
  // to strike at.
  const State previous = npcBlackboard->currentState;
  npcBlackboard->currentState = State::Falling;
  if (EntityMovement* mover = movement.get()) mover->StopMoving();
  currentMoveCompleteCallback = nullptr;
  InterruptCurrentBehavior();
  if (auto* tree = npcBehavior.get()) tree->SetBlockBehaviorTree(true);
  if (NpcAnimation* animation = npcAnimation.get()) animation->SetAnimationKnockback(true);
  EntityMovement* mover = movement.get();
  Utils::GameUtils::ForceKnockback(mover != nullptr ? mover->GetRig() : nullptr, transform()->position(),
                                   sourcePosition, isPush, isHouse ? T::kHouseKnockForce : T::kOtherKnockForce);
  // A house hit names no attacker, so Recover takes the branch without a counter-attack.
  Handle<GameObject> attacker = isHouse ? nullptr : FindAttackerAtPosition(sourcePosition);
  SetBlockCollider(enableBox);
  ShowStun(true);
  // The delayed calls hold handles rather than raw pointers, since the rival or its attacker may
  // be destroyed before they fire.
  Handle<NPCController> self = this;
  knockdownCall_ = Platform::Tween::DelayedCall(T::kKnockdownTime, [self, previous, attacker] {
                     if (self) self->Recover(previous, attacker);
                   })
                       ->OnUpdate([self] {
                         if (self) self->HoldModelOnBody();
                       })
                       ->SetLink(gameObject());
}

void NPCController::Recover(State previous, Handle<GameObject> attacker) {
  // Cleared first, so the rival can be hit again during the wait for the counter-attack.
  isKnockback = false;
  if (NpcAnimation* animation = npcAnimation.get()) animation->SetAnimationKnockback(false);
  if (auto* tree = npcBehavior.get()) tree->SetBlockBehaviorTree(false);
  // With an attacker the state stays Falling, and the stun effect and the collider setting also
  // stay until CounterAttack ends them.
  if (attacker) {
    Handle<NPCController> self = this;
    counterAttackCall_ = Platform::Tween::DelayedCall(T::kCounterAttackDelay, [self, attacker] {
                           if (self) self->CounterAttack(attacker);
                         })->SetLink(gameObject());
    return;
  }
  SetBlockCollider(true);
  // previous can itself be Falling. A rival hit by a player waits for its counter-attack still in
  // Falling; if a house then knocks it down, that is the state recorded. Going back to it would
  // hold the tree for good, so the rival heads home instead.
  npcBlackboard->currentState = previous == State::Falling ? State::ReturningHome : previous;
  ShowStun(false);
}

void NPCController::CounterAttack(Handle<GameObject> attacker) {
  ShowStun(false);
  SetBlockCollider(true);
  // The attacker may have gone during the delay; the stun and the collider are already restored by
  // then.
  if (GameObject* target = attacker.get()) {
    npcBlackboard->currentIntruder = target->transform();
    // A chase left over from before must not count towards this one.
    npcBlackboard->currentChaseTime = 0.0f;
    npcBlackboard->isChasing = true;
    npcBlackboard->currentState = State::ChasingIntruder;
    RunAt(target->transform());
  }
  npcBlackboard->lastActionTime = Platform::Time::time();
}

// The player first, however close another rival stands; else the nearest other rival.
GameObject* NPCController::FindAttackerAtPosition(Vector3 attackPosition) const {
  if (Platform::CubelanePlayer* player = Platform::CubelanePlayer::instance())
    if (Vector3::Distance(player->transform()->position(), attackPosition) <= T::kAttackerReach)
      return player->gameObject();
  const NPCManager* manager = NPCManager::Instance();
  if (manager == nullptr) return nullptr;
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (NPCController* rival : manager->Controllers()) {
    if (rival == this) continue;
    const float distance = Vector3::Distance(rival->transform()->position(), attackPosition);
    // With a reach of 5 and rivals at 4, 3 and 6, the one at 3 is returned. On equal distances the
    // earlier one in the list stays.
    if (distance > T::kAttackerReach || distance >= best) continue;
    best = distance;
    nearest = rival->gameObject();
  }
  return nearest;
}

// Stops movement and tree first, then undoes a half-finished theft or collection, and resets the
// tree last. That order matters: ResetAllNodeStates clears isStealing, isCollectingBot and
// targetBot, which the blocks between still have to read.
void NPCController::InterruptCurrentBehavior() {
  currentMoveCompleteCallback = nullptr;
  if (EntityMovement* mover = movement.get()) mover->StopMoving();
  auto* tree = npcBehavior.get();
  if (tree != nullptr) tree->InterruptCurrentBehavior();
  if (npcBlackboard) {
    KT52::NPC::NPCBlackboard& b = *npcBlackboard;
    // A slot that is only set as the target, with isStealing false, is left untouched.
    if (Building::SlotController* robbed = b.slotTargetRob.get(); robbed != nullptr && b.isStealing) {
      robbed->SetSlotRestore();
      b.slotTargetRob.Reset();
      b.isStealing = false;
    }
    if (Bot::BotController* bot = b.targetBot.get(); bot != nullptr && b.isCollectingBot) {
      // The blackboard's address is the claimer key, so another rival's claim on the same bot
      // survives.
      NPCBotTargetManager::ReleaseBot(bot, &b);
      b.targetBot.Reset();
      b.isCollectingBot = false;
    }
    b.lastActionTime = Platform::Time::time();
    b.isActionInProgress = false;
  }
  if (tree != nullptr) tree->ResetAllNodeStates();
}

void NPCController::OnForceAttackPlayer() {
  // Runs even when no player is found, so the rival's current action is dropped either way.
  InterruptCurrentBehavior();
  Platform::CubelanePlayer* player = Platform::CubelanePlayer::instance();
  if (player == nullptr || !npcBlackboard) return;
  npcBlackboard->currentIntruder = player->transform();
  npcBlackboard->currentChaseTime = 0.0f;
  npcBlackboard->isChasing = true;
  npcBlackboard->currentState = State::ChasingIntruder;
  RunAt(player->transform());
}

void NPCController::RunAt(Platform::Transform* target) {
  if (target == nullptr) return;
  // An arrival callback from an earlier walk would otherwise fire at the end of this run.
  currentMoveCompleteCallback = nullptr;
  // The target's position is read once; this call does not follow a target that moves on.
  if (EntityMovement* mover = movement.get()) mover->MoveTo(target->position(), nullptr);
}

void NPCController::ShowStun(bool show) {
  GameObject* effect = effectStun.get();
  if (effect == nullptr) return;
  if (show) {
    // The effect is attached to the head each time it is shown, then turned upright relative to
    // its parent. Without attach points it appears wherever it already is.
    if (Character::PlayerCharacterEquipment* attach = equipment.get())
      attach->EquipNoneItem(effect->transform(), Character::Attach_slot::Head);
    effect->transform()->SetLocalRotation(Platform::Quaternion::identity());
  }
  effect->SetActive(show);
}

// The sphere is the body's only solid, so switching it off would drop the rival through the floor: off, it touches
// only the ground and passes everything else (walls, gates, characters) while it is thrown.
void NPCController::SetBlockCollider(bool enabled) {
  Platform::Collider* sphere = blockColider.get();
  if (sphere == nullptr) return;
  if (enabled) {
    // Restores the mask gathered from the house and character layers, not an empty one, so the
    // rival still passes through its own house.
    sphere->SetExcludeLayers(blockMask_);
    return;
  }
  const int32_t ground = Platform::LayerMask::GetMask({Utils::LayerName::LAYER_FLOOR, Utils::LayerName::LAYER_VOXEL});
  // The mask lists what to ignore, hence the inversion: if floor and voxel were layers 6 and 8,
  // ground would be 320 and the other 30 layers would be excluded.
  sphere->SetExcludeLayers(~ground);
}

// While thrown, the model stays on the body whatever its animation does.
void NPCController::HoldModelOnBody() {
  NpcAnimation* animation = npcAnimation.get();
  Platform::Animator* animator = animation != nullptr ? animation->GetAnimator() : nullptr;
  // When the animator sits on the body itself, zeroing its local position would move the rival,
  // not just its model.
  if (animator == nullptr || animator->transform() == transform()) return;
  animator->transform()->SetLocalPosition(Vector3::zero());
  animator->transform()->SetLocalRotation(Platform::Quaternion::identity());
}

}  // namespace Ombrel::NPC
