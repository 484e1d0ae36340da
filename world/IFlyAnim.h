#pragma once
// The fly-to-counter effect as the city plays it: icons fly from a point of the 3D world into the HUD's money box
// (what the effect calls with GameView's boxMoney as its target). The effect installs itself with Set when it is
// created and clears it when it goes; until then nothing flies. The pointer is not owned. Main thread only.
#include "platform/engine/Vector3.h"
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IFlyAnim : public Platform::ServiceSlot<IFlyAnim> {
 public:
  virtual ~IFlyAnim() = default;
  virtual void PlayAnimationToMoneyBox(Platform::Vector3 worldPos, bool isCoin, int amount) = 0;

  static IFlyAnim& Fallback();
};

}  // namespace Ombrel
