#pragma once
// What the main scene's game controller asks of the ads layer when the loading screen hands over: start the
// timed-ad scheduler and show the banner at the top right. The ads layer installs itself with Set when it is created
// and clears it when it goes (only if it still points to itself); until then, or when the scheduler or the ad manager
// is missing, the calls do nothing. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IInGameAds : public Platform::ServiceSlot<IInGameAds> {
 public:
  virtual ~IInGameAds() = default;
  virtual void StartTimedAds() = 0;
  virtual void ShowBannerTopRight() = 0;

  static IInGameAds& Fallback();
};

}  // namespace Ombrel
