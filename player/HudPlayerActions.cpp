#include "player/HudPlayerActions.h"

#include "platform/voxel/CubelaneEnvironment.h"
#include "world/HouseController.h"
#include "world/IPlayerCharacter.h"

namespace Ombrel::Controller::HudPlayerActions {

void ClaimContact() {}
void SellContact() {}
void ChangeFirstCamera() {}
void HideCharacter() {}
void SetupDefensive() {}
void EquipItem(const Data::ItemDataSO* item) {
  if (item != nullptr) IPlayerCharacter::Current().OnSetEquipItem(item);
}
void EquipMeleeWeapon() {}

// Home is the player house's return point; the platform's controller places the avatar there at once.
void MoveHome() {
  Building::HouseController* house = Building::HouseController::GetPlayerHouse();
  auto* env = Platform::CubelaneEnvironment::instance();
  if (house == nullptr || env == nullptr || env->characterController() == nullptr) return;
  env->characterController()->MoveTo(house->GetPosback());
}

}  // namespace Ombrel::Controller::HudPlayerActions
