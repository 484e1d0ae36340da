#pragma once
// The rewarded-ad entry point as the game's lower folders reach it (lock items, the items popup, the income bonus, the
// shop). The ads layer installs itself with Set when it is created and clears it when it goes. Until then the callback
// gets false at once, as when no rewarded ad is held. The callback is called at most once: true when the reward is
// earned, false when no ad could be shown, not at all when a shown ad closes early. Main thread only.
#include <functional>
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IRewardAds : public Platform::ServiceSlot<IRewardAds> {
 public:
  virtual ~IRewardAds() = default;
  virtual void ShowRewardAds(std::function<void(bool)> callback) = 0;

  static IRewardAds& Fallback();
};

}  // namespace Ombrel
