#pragma once
// What the items popup and the shop ask of the player's character: equip an item, turn the camera to the face and
// back, and show the shield. The default forwards equip and shield to the character's seam (IPlayerCharacter) and the
// face camera to the avatar's controller, when there is one; tests install another with Set. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel::Data {
class ItemDataSO;
}

namespace Ombrel::UI {

class IPopupPlayer : public Platform::ServiceSlot<IPopupPlayer> {
 public:
  virtual ~IPopupPlayer() = default;
  virtual void OnSetEquipItem(const Data::ItemDataSO* item) = 0;
  virtual void OnEnableCameraFace(bool enable) = 0;
  virtual void OnSetShieldOn(float time, bool autoOff) = 0;

  static IPopupPlayer& Fallback();
};

}  // namespace Ombrel::UI
