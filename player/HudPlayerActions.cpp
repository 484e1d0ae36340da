/*
 * Forwards HUD requests to the player's controller, which is looked up again on each call, so no
 * pointer is kept here between calls. Every request but MoveHome goes through WithPlayer and is
 * dropped, not queued, when there is no controller. MoveHome takes another path: it moves the
 * environment's character controller and needs a player house.
 */
#include "player/HudPlayerActions.h"

#include "player/CubelaneThirdPersonController.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "world/HouseController.h"

namespace Ombrel::Controller::HudPlayerActions {

using Character::CubelaneThirdPersonController;

namespace {
template <class F>
void WithPlayer(F&& act) {
  if (CubelaneThirdPersonController* player = CubelaneThirdPersonController::instance()) act(*player);
}
}  // namespace

void ClaimContact() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnClickClaim(); });
}
void SellContact() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnClickSellSlot(); });
}
void ChangeFirstCamera() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnChangeFirstCamera(); });
}
void HideCharacter() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnHideCharacter(); });
}
void SetupDefensive() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnSetupDefensive(); });
}
void EquipItem(const Data::ItemDataSO* item) {
  // The null check comes before the lookup, so OnSetEquipItem is not reached from here with a null
  // item.
  if (item != nullptr) WithPlayer([item](CubelaneThirdPersonController& p) { p.OnSetEquipItem(item); });
}
void EquipMeleeWeapon() {
  WithPlayer([](CubelaneThirdPersonController& p) { p.OnEquipMeleeWeapon(); });
}

// Home is the player house's return point; without a player house there is nowhere to go.
void MoveHome() {
  Building::HouseController* house = Building::HouseController::GetPlayerHouse();
  auto* env = Platform::CubelaneEnvironment::instance();
  // All three are tested before the move, so a missing one leaves the avatar standing where it is.
  if (house == nullptr || env == nullptr || env->characterController() == nullptr) return;
  env->characterController()->MoveTo(house->GetPosback());
}

}  // namespace Ombrel::Controller::HudPlayerActions
