/*
 * Connects the attack channel to the controller's swing and plays the camera's trip to the
 * character's face and back. Start has to run before the pad's events have any effect here,
 * because it empties the channel and adds the handlers. The two trips share three tween handles
 * and a pose stored on the controller: MoveCameraToFace saves the pose, MoveCameraBack returns to
 * it, and each first stops whatever the other left running.
 */
#include "player/PlayerCharacterCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "player/PlayerTuning.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/GameInputView.h"

namespace Ombrel::Character {

using Platform::Handle;
using Platform::Tween;
using Platform::Vector2;

void PlayerCharacterCamera::Start() {
  if (auto* hud = Controller::GameInputView::Get()) hud->SetJoysticAttack(cameraRotateAtk.get());
  if (!inputAtk) inputAtk = ScriptableObjects::InputChannelSO::Asset(ScriptableObjects::InputChannelSO::kAttackChannel);
  // The channel outlives an avatar, so handlers of an earlier one are dropped first; otherwise one
  // tap could be handled twice. This clears other listeners too, so they must subscribe after this
  // Start.
  inputAtk->OnClearEvent();
  Handle<PlayerCharacterCamera> self(this);
  inputAtk->JoystickUpdate.Add([self](Vector2 v) {
    if (self) self->OnJoystickAttackUpdate(v);
  });
  inputAtk->BeginDrag.Add([self] {
    if (self) self->OnJoystickAttackBeginDrag();
  });
  inputAtk->PointerUp.Add([self] {
    if (self) self->OnJoystickAttackUp();
  });
  inputAtk->Tap.Add([self] {
    if (self) self->OnJoystickAttackTap();
  });
}

bool PlayerCharacterCamera::OnChangeCamera() {
  isFirst = !isFirst;
  if (cameraFirstPerson) cameraFirstPerson->SetEnabled(isFirst);
  return isFirst;
}

void PlayerCharacterCamera::OnJoystickAttackTap() {
  Platform::Log::Info("attack ");
  if (auto* player = CubelaneThirdPersonController::instance()) player->OnAttackSingle();
}

// The pad sends a zero update while it is being disabled (the HUD hiding): that is a release, not a swing.
void PlayerCharacterCamera::OnJoystickAttackUpdate(Vector2 value) {
  if (value == Vector2::zero()) return;
  // One press can raise many updates, so OnAttackSingle may be called repeatedly during a single
  // drag.
  if (auto* player = CubelaneThirdPersonController::instance()) player->OnAttackSingle();
}

void PlayerCharacterCamera::OnJoystickAttackUp() { Platform::Log::Info("end attack "); }
void PlayerCharacterCamera::OnJoystickAttackBeginDrag() { Platform::Log::Info("begin attack "); }

void PlayerCharacterCamera::KillFaceTweens() {
  faceDelay_.Kill();
  faceMove_.Kill();
  faceRotate_.Kill();
}

// After a short pause the camera turns to the face pose; the pose it leaves is taken again then, in case the camera
// still moved during the pause.
void PlayerCharacterCamera::MoveCameraToFace(CubelaneThirdPersonController& player) {
  // Runs before the camera check, so old tweens stop even when there is no camera to move.
  KillFaceTweens();
  Platform::Camera* camera = player.m_Camera.get();
  if (camera == nullptr) return;
  // Saved before the pause as well, so that a MoveCameraBack arriving during it already has a pose
  // to return to.
  player.cameraOldPos = camera->transform()->position();
  player.cameraOldEuler = camera->transform()->eulerAngles();
  if (player.rb) player.rb->SetVelocity(Platform::Vector3::zero());
  Handle<CubelaneThirdPersonController> owner(&player);
  Handle<PlayerCharacterCamera> self(this);
  faceDelay_ = Tween::DelayedCall(Tuning::kCameraFaceDelay, [owner, self] {
    // The controller, this component, the camera or the face object may have gone during the
    // pause, so each is tested again.
    if (!owner || !self || !owner->m_Camera || !owner->cameraFaceObj) return;
    Platform::Transform* cam = owner->m_Camera->transform();
    Platform::Transform* face = owner->cameraFaceObj->transform();
    owner->cameraOldPos = cam->position();
    self->faceMove_ = Tween::DOMove(cam, face->position(), Tuning::kCameraFaceTurnTime);
    self->faceRotate_ = Tween::DORotate(cam, face->eulerAngles(), Tuning::kCameraFaceTurnTime);
    for (Platform::Animator* animator : {owner->GetAnimator(), owner->GetAnimatorModel()})
      if (animator != nullptr) animator->SetFloat("Forward", 0.0f);
  }, false);
}

void PlayerCharacterCamera::MoveCameraBack(CubelaneThirdPersonController& player) {
  KillFaceTweens();
  Platform::Camera* camera = player.m_Camera.get();
  if (camera == nullptr) {
    // With no camera there is no tween to wait for, so the flag is cleared at once instead of in
    // OnComplete.
    player.useThirdPartyController = false;
    return;
  }
  Platform::Transform* cam = camera->transform();
  faceRotate_ = Tween::DORotate(cam, player.cameraOldEuler, Tuning::kCameraFaceTurnTime);
  Handle<CubelaneThirdPersonController> owner(&player);
  faceMove_ = Tween::DOMove(cam, player.cameraOldPos, Tuning::kCameraBackMoveTime);
  faceMove_->OnComplete([owner] {
    if (owner) owner->useThirdPartyController = false;
  });
}

}  // namespace Ombrel::Character
