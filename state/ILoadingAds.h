#pragma once
// The ad calls the loading screen makes, as the lower folders reach the ad manager: the launch-interstitial queries,
// its load and show, and the hand-over's switches. The ads layer installs itself with Set when it is created and clears
// it (Set(nullptr)) when it goes. Until then nothing is held or loading (IsInterstitialOpenAvaiable false,
// IsInterstitialOpenReload true) and every call does nothing. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class ILoadingAds : public Platform::ServiceSlot<ILoadingAds> {
 public:
  virtual ~ILoadingAds() = default;
  // A launch interstitial is held and has not been shown.
  virtual bool IsInterstitialOpenAvaiable() = 0;
  // The launch interstitial is neither loading, loaded nor shown.
  virtual bool IsInterstitialOpenReload() = 0;
  // Requests a launch interstitial, starting the ads SDK first when it has not started.
  virtual void LoadInterstitialOpenAd() = 0;
  // Shows the held launch interstitial at most once per run; nothing when shown already, ads are off or none is held.
  virtual void ShowInterstitialOpenAd() = 0;
  // Clears the ad manager's `_adEnable` switch (creative mode, at the hand-over).
  virtual void ClearAdEnable() = 0;
  // Turns ads off for the run: hides the banner and raises the ads-off notification.
  virtual void SetHasNoAds() = 0;
  // Starts the in-game ad preloads.
  virtual void LoadAdsInGame() = 0;

  static ILoadingAds& Fallback();
};

}  // namespace Ombrel
