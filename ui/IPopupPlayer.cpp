#include "ui/IPopupPlayer.h"

namespace Ombrel::UI {

namespace {
// Until the player's controller is part of the game, nobody wears, looks or shields.
class NoPlayer : public IPopupPlayer {
 public:
  void OnSetEquipItem(const Data::ItemDataSO*) override {}
  void OnEnableCameraFace(bool) override {}
  void OnSetShieldOn(float, bool) override {}
};
IPopupPlayer*& installed() {
  static IPopupPlayer* service = nullptr;
  return service;
}
}  // namespace

IPopupPlayer& IPopupPlayer::Current() {
  static NoPlayer none;
  return installed() != nullptr ? *installed() : none;
}

void IPopupPlayer::Set(IPopupPlayer* service) { installed() = service; }

}  // namespace Ombrel::UI
