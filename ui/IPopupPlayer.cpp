#include "ui/IPopupPlayer.h"

#include "world/IPlayerCharacter.h"

namespace Ombrel::UI {

namespace {
// Equip and shield go to the player's character through the city's seam; the face camera has no taker yet.
class CharacterPlayer : public IPopupPlayer {
 public:
  void OnSetEquipItem(const Data::ItemDataSO* item) override { IPlayerCharacter::Current().OnSetEquipItem(item); }
  void OnEnableCameraFace(bool) override {}
  void OnSetShieldOn(float time, bool autoOff) override { IPlayerCharacter::Current().OnSetShieldOn(time, autoOff); }
};
}  // namespace

IPopupPlayer& IPopupPlayer::Fallback() {
  static CharacterPlayer character;
  return character;
}

}  // namespace Ombrel::UI
