#pragma once
// What the HUD's buttons and the defensive bar ask of the player's controller, in one place. Each call does nothing
// while the player has no controller. Main thread only.
#include "state/ItemDataSO.h"

namespace Ombrel::Controller::HudPlayerActions {

void ClaimContact();
void SellContact();
void ChangeFirstCamera();
void HideCharacter();
void SetupDefensive();
void EquipItem(const Data::ItemDataSO* item);
void EquipMeleeWeapon();
void MoveHome();

}  // namespace Ombrel::Controller::HudPlayerActions
