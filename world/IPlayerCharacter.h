#pragma once
// The player's character as the city calls it: a locked house, a trap, a weapon or a bullet knocks the avatar down, a
// seated or evolved bot refreshes the merge button, a pick-up equips an item or turns the shield on for a while, the
// merge button merges a group. The player's controller installs itself with Set when it is created and clears it
// (Set(nullptr)) when it goes; until then nothing happens. The pointer is not owned. Main thread only.
#include "platform/engine/Vector3.h"
#include "platform/engine/ServiceSlot.h"

namespace Ombrel::Data {
class BotDataSO;
class ItemDataSO;
}  // namespace Ombrel::Data

namespace Ombrel::Building {
class SlotMerge;
}

namespace Ombrel {

class IPlayerCharacter : public Platform::ServiceSlot<IPlayerCharacter> {
 public:
  virtual ~IPlayerCharacter() = default;
  virtual void OnGetAttacked(Platform::Vector3 sourcePosition, bool isPush, bool enableBox) = 0;
  virtual void CheckShowBtnMergeSlot() = 0;
  virtual void OnSetEquipItem(const Data::ItemDataSO* item) = 0;
  // With autoOff the shield goes by itself `time` seconds of real time later.
  virtual void OnSetShieldOn(float time, bool autoOff) = 0;
  // The merge button's click: the controller pays and merges the group into the evolution (true), or refuses (false),
  // saying why when the player cannot see it.
  virtual bool OnMergeSlot(Building::SlotMerge* /*slotMerge*/, const Data::BotDataSO* /*evolutionData*/) {
    return false;
  }

  static IPlayerCharacter& Fallback();
};

}  // namespace Ombrel
