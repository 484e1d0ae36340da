// The controller's accessor, start-up, animators and the hooks it fills in the platform's steps.
#include "player/CubelaneThirdPersonController.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "player/PlayerTuning.h"
#include "state/PlayerData.h"
#include "world/IGameAudio.h"

namespace Ombrel::Character {

using Platform::Animator;
using Platform::Handle;

namespace {
// Shared by every instance() call, so the environment lookup and the cast are not repeated while
// the controller is usable.
Handle<CubelaneThirdPersonController>& Cache() {
  static Handle<CubelaneThirdPersonController> cached;
  return cached;
}
}  // namespace

// Returns the cached controller while it is usable, and otherwise looks in the environment's
// character slot. The cast gives null for an empty slot or another controller type; null is not
// remembered, so the next call looks again. A different controller put in the slot is noticed only
// once the cached one stops being usable.
CubelaneThirdPersonController* CubelaneThirdPersonController::instance() {
  if (Cache().IsUsable()) return Cache().get();
  Cache().Reset();
  Platform::CubelaneEnvironment* env = Platform::CubelaneEnvironment::instance();
  if (env == nullptr) return nullptr;
  auto* controller = dynamic_cast<CubelaneThirdPersonController*>(env->characterController());
  Cache() = controller;
  return controller;
}

void CubelaneThirdPersonController::Awake() {
  CubelaneCharacterControllerBase::Awake();
  IPlayerCharacter::Set(this);
}

void CubelaneThirdPersonController::OnDestroy() {
  // Unregisters only itself: if another character has registered since, that registration stays.
  if (&IPlayerCharacter::Current() == static_cast<IPlayerCharacter*>(this)) IPlayerCharacter::Set(nullptr);
  CubelaneCharacterControllerBase::OnDestroy();
}

void CubelaneThirdPersonController::InitCustom() {
  // Taken before the companion and the equipment are set up, so the stored speed excludes anything
  // they do to the multiplier.
  originMoveSpeed = moveSpeedMultiplier;
  if (!fashion) fashion = GetComponent<PlayerCharacterFashion>();
  if (PlayerCharacterFashion* companion = fashion.get()) {
    // The callback holds a handle instead of this, because the companion may keep it after the
    // controller is destroyed; it then does nothing.
    Handle<CubelaneThirdPersonController> self(this);
    companion->onInitModelDone = [self] {
      if (CubelaneThirdPersonController* controller = self.get()) controller->OnInitModelDone();
    };
    // Runs after the callback is set, so a model that is ready during Init() is still reported.
    companion->Init();
    // The saved model's bonus counts from the start, not only once the model is chosen again.
    RefreshIncomeBonus();
  }
  LoadItemEquip();
}

Animator* CubelaneThirdPersonController::GetAnimator() {
  if (!animatorVoxel.IsUsable()) animatorVoxel = GetComponent<Animator>();
  return animatorVoxel.get();
}

// Looks the animator up again whenever the held one is no longer usable, for example after its
// model was destroyed. The companion is fetched here too, since a call may come before InitCustom
// has run.
Animator* CubelaneThirdPersonController::GetAnimatorModel() {
  if (!animatorModel.IsUsable()) {
    if (!fashion) fashion = GetComponent<PlayerCharacterFashion>();
    animatorModel = fashion ? fashion->GetAnimator() : nullptr;
  }
  return animatorModel.get();
}

Platform::GameObject* CubelaneThirdPersonController::GetModel() {
  Animator* model = GetAnimatorModel();
  return model != nullptr ? model->gameObject() : nullptr;
}

// Both animators, once each (a model without an animator of its own leaves only the voxel one).
std::vector<Animator*> CubelaneThirdPersonController::Animators() {
  std::vector<Animator*> out;
  if (Animator* voxel = GetAnimator()) out.push_back(voxel);
  // Both lookups can end at the same animator; listing it twice would apply each parameter twice,
  // and a damped float would take two steps in one frame.
  if (Animator* model = GetAnimatorModel(); model != nullptr && (out.empty() || out.front() != model))
    out.push_back(model);
  return out;
}

// Plays on the model's animator only, whereas the float and bool setters reach both animators.
void CubelaneThirdPersonController::SetAnimationState(const std::string& state, int layer) {
  if (Animator* model = GetAnimatorModel()) model->Play(state, layer, 0.0f);
}

void CubelaneThirdPersonController::SetFloatAnimator(const std::string& id, const std::vector<float>& values) {
  // One value is set directly; three are the value, damp time and delta time. Any other count is
  // ignored without a log.
  if (values.size() != 1 && values.size() != 3) return;
  for (Animator* animator : Animators()) {
    if (values.size() == 1)
      animator->SetFloat(id, values[0]);
    else
      animator->SetFloat(id, values[0], values[1], values[2]);
  }
}

void CubelaneThirdPersonController::SetBoolAnimator(const std::string& id, bool value) {
  for (Animator* animator : Animators()) animator->SetBool(id, value);
}

void CubelaneThirdPersonController::SetWeightAnimator(float weight) {
  if (Animator* model = GetAnimatorModel()) model->SetLayerWeight(1, weight);
}

// Starting drops the weight of layer 1 so that it cannot cover the fall, then sets the bool and
// plays the state of the same name on layer 0 at once. Ending clears only the bool; the layer
// weight stays 0 until it is set again.
void CubelaneThirdPersonController::SetAnimationKnockback(bool enable) {
  if (!enable) {
    SetBoolAnimator(anim_knockback, false);
    return;
  }
  SetWeightAnimator(0.0f);
  SetBoolAnimator(anim_knockback, true);
  SetAnimationState(anim_knockback, 0);
}

void CubelaneThirdPersonController::UpdateJumpInput(bool jumpWentDown) {
  // Two flags guard a jump: jump marks one as under way and is not cleared here, while jumpPressed
  // blocks a new one until kJumpRearmTime has passed, even if jump is cleared sooner.
  if (jump || isFlying || !jumpWentDown || jumpPressed) return;
  jump = true;
  jumpPressed = true;
  SetAnimationState("Jump", 0);
  // The delayed call can fire after the controller is destroyed, so it goes through a handle.
  Handle<CubelaneThirdPersonController> self(this);
  Platform::Tween::DelayedCall(Tuning::kJumpRearmTime, [self] {
    if (CubelaneThirdPersonController* controller = self.get()) controller->jumpPressed = false;
  });
}

bool CubelaneThirdPersonController::MovementLocked() const {
  return characterAction == Character_Action::Falling || useThirdPartyController;
}

void CubelaneThirdPersonController::SetAnimatorFloat(const std::string& name, float value, float dampTime,
                                                     float deltaTime) {
  // Zero or negative damping takes the one-value form, which sets the parameter immediately.
  if (dampTime <= 0.0f) {
    SetFloatAnimator(name, {value});
    return;
  }
  SetFloatAnimator(name, {value, dampTime, deltaTime});
}

void CubelaneThirdPersonController::SetAnimatorBool(const std::string& name, bool value) {
  SetBoolAnimator(name, value);
}

void CubelaneThirdPersonController::PlayJumpSound() {
  IGameAudio::Current().PlaySFX("jump", jumpSound, Tuning::kSoundVolume, false, false);
}

void CubelaneThirdPersonController::PlayCustomSound(const std::string& clip) {
  if (clip.empty()) return;
  IGameAudio::Current().PlaySFX("play_custom", Data::SoundRef{clip}, Tuning::kSoundVolume, false, false);
}

}  // namespace Ombrel::Character
