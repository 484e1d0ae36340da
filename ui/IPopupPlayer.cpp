#include "ui/IPopupPlayer.h"

#include "player/CubelaneThirdPersonController.h"
#include "world/IPlayerCharacter.h"

namespace Ombrel::UI {

namespace {
// Equip and shield go to the player's character through the city's seam; the face camera turns the avatar's own
// controller, which the city does not know.
class CharacterPlayer : public IPopupPlayer {
 public:
  void OnSetEquipItem(const Data::ItemDataSO* item) override { IPlayerCharacter::Current().OnSetEquipItem(item); }
  void OnEnableCameraFace(bool enable) override {
    if (auto* avatar = Character::CubelaneThirdPersonController::instance()) avatar->OnEnableCameraFace(enable);
  }
  void OnSetShieldOn(float time, bool autoOff) override { IPlayerCharacter::Current().OnSetShieldOn(time, autoOff); }
};
}  // namespace

IPopupPlayer& IPopupPlayer::Fallback() {
  static CharacterPlayer character;
  return character;
}

}  // namespace Ombrel::UI
