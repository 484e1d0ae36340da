#pragma once
// The rivals' manager as the HUD's creative tools reach it: cycling the rivals' attack mode (answering the new mode's
// number) and ordering the dragon rider, when there is one, to attack the player. The manager installs itself with
// Set when it is created and clears it when it goes; until then the mode stays 0 (Normal) and no dragon attacks.
// The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IRivalTools : public Platform::ServiceSlot<IRivalTools> {
 public:
  virtual ~IRivalTools() = default;
  virtual int OnChangeModeRuntime() = 0;
  virtual void OnDragonNpcAttackPlayer() = 0;

  static IRivalTools& Fallback();
};

}  // namespace Ombrel
