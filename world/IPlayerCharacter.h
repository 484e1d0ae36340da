#pragma once
// The player's character as the city calls it: a locked house knocks the avatar down, a seated or evolved bot
// refreshes the merge button. The player's controller installs itself with Set when it is created and clears it
// (Set(nullptr)) when it goes; until then nothing happens. The pointer is not owned. Main thread only.
#include "platform/engine/Vector3.h"

namespace Ombrel {

class IPlayerCharacter {
 public:
  virtual ~IPlayerCharacter() = default;
  virtual void OnGetAttacked(Platform::Vector3 sourcePosition, bool isPush, bool enableBox) = 0;
  virtual void CheckShowBtnMergeSlot() = 0;

  static IPlayerCharacter& Current();
  static void Set(IPlayerCharacter* service);
};

}  // namespace Ombrel
