/*
 * Ties the common full-screen behaviour to the interstitial format: Load passes its arguments
 * except the request to LoadFormat, and Show gives ShowContent no reward callback, so no reward
 * step is posted.
 */
#pragma once
// A full-screen interstitial of the simulated network (format name "interstitial").
#include "platform/sdk/ads/FullScreenAd.h"

namespace Platform::Sdk {

class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(std::string unitId, AdOutcome outcome, AdUnitScript script)
      : FullScreenAd("interstitial", std::move(unitId), outcome, std::move(script)) {}
  static void Load(const std::string& unitId, const AdRequest&,
                   std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)> callback) {
    LoadFormat<InterstitialAd>("interstitial", unitId, std::move(callback));
  }
  void Show() { ShowContent(nullptr); }
};

}  // namespace Platform::Sdk
