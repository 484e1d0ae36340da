// The controls' side of the player's controller: the claim and sell buttons acting on the trigger's contact, and the
// camera modes (the face pose while the items popup shows the character, first person, hiding the character).
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "player/PlayerTuning.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerCharacterCamera.h"
#include "player/PlayerCharacterTrigger.h"
#include "world/ItemCtr.h"

namespace Ombrel::Character {

namespace {

// First person, and an orbit camera a wall has pushed up against the head, leave out the player's own body parts; a
// hidden character leaves out its whole body, in either mode.
void ApplyCulling(CubelaneThirdPersonController& player, bool firstPerson) {
  if (!player.m_Camera) return;
  int32_t mask = Platform::LayerMask::Everything;
  if (firstPerson || player.cameraCloseToBody()) mask &= ~Platform::LayerMask::GetMask({"NoneBody"});
  if (player.isHideCharacter) mask &= ~Platform::LayerMask::GetMask({"NoneBody", "Body"});
  player.m_Camera->SetCullingMask(mask);
}

}  // namespace

void CubelaneThirdPersonController::OnClickClaim() {
  if (trigger) OnClaimContact(trigger->GetInteractObject());
}

void CubelaneThirdPersonController::OnClickSellSlot() {
  if (trigger) OnSellContact(trigger->GetInteractObject());
}

void CubelaneThirdPersonController::OnEnableCameraFace(bool enable) {
  useThirdPartyController = true;
  if (!playerCamera) {
    useThirdPartyController = enable;
    return;
  }
  if (enable)
    playerCamera->MoveCameraToFace(*this);
  else
    playerCamera->MoveCameraBack(*this);
}

void CubelaneThirdPersonController::OnChangeFirstCamera() {
  const bool firstPerson = playerCamera && playerCamera->OnChangeCamera();
  ApplyCulling(*this, firstPerson);
  movingTurnSpeed = firstPerson ? Tuning::kFirstPersonMovingTurnSpeed : Tuning::kThirdPersonMovingTurnSpeed;
  stationaryTurnSpeed = Tuning::kStationaryTurnSpeed;
}

void CubelaneThirdPersonController::OnCameraCloseToBody(bool /*close*/) {
  ApplyCulling(*this, playerCamera && playerCamera->IsFirst());
}

void CubelaneThirdPersonController::OnHideCharacter() {
  isHideCharacter = !isHideCharacter;
  ApplyCulling(*this, playerCamera && playerCamera->IsFirst());
  if (vehicleObject) vehicleObject->SetActive(!isHideCharacter);
  if (currentEquip) currentEquip->gameObject()->SetActive(!isHideCharacter);
}

}  // namespace Ombrel::Character
