#pragma once
// What the items popup and the shop ask of the player's character: equip an item, turn the camera to the face and
// back, and show the shield. The player's controller is reached through this one seam so the popups can be tried
// without an avatar; the default forwards to the controller when one exists and does nothing otherwise. Tests (and
// nothing else) install another with Set. The pointer is not owned. Main thread only.
namespace Ombrel::Data {
class ItemDataSO;
}

namespace Ombrel::UI {

class IPopupPlayer {
 public:
  virtual ~IPopupPlayer() = default;
  virtual void OnSetEquipItem(const Data::ItemDataSO* item) = 0;
  virtual void OnEnableCameraFace(bool enable) = 0;
  virtual void OnSetShieldOn(float time, bool autoOff) = 0;

  static IPopupPlayer& Current();
  static void Set(IPopupPlayer* service);
};

}  // namespace Ombrel::UI
