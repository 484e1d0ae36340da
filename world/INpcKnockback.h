#pragma once
// A rival's body as the city knocks it back: a locked house pushes its intruders out, traps, melee weapons and turret
// bullets knock rivals down. The rival's body implements it; callers find it on the rival's object with
// GetComponent<INpcKnockback>() and pass the fixed flags of their source.
#include "platform/engine/Vector3.h"

namespace Ombrel {

class INpcKnockback {
 public:
  virtual ~INpcKnockback() = default;
  virtual void OnGetKnockbackOrPush(Platform::Vector3 sourcePosition, bool isPush, bool enableBox, bool isHouse) = 0;
};

}  // namespace Ombrel
