#pragma once
// The timed-ad scheduler, the interstitial selector the inter-bonus popup calls when its countdown ends, and the one
// entry point for rewarded ads (it installs IRewardAds). Counts game time; a singleton across scenes (a later one
// replaces the instance). Without an ad manager, rewards answer false (true in creative mode) and nothing is shown.
// Main thread only.
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "state/IRewardAds.h"

namespace Ombrel::Ads {

class AdsActionManager : public Platform::Behaviour {
 public:
  static Platform::Handle<AdsActionManager> instance;

  float timeShowInter = 60.0f;
  float timeShowNative = 30.0f;
  float cooldownInter = 0.0f;
  float timeCooldownInter = 45.0f;
  float timeCountAdsInter = 0.0f;
  bool initialized = false;
  int typeAdsInter = 1;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Init() { initialized = true; }
  void CheckInterAds();
  bool AdInterForceAvaiable() const;
  void OnResetTimeCount() { timeCountAdsInter = 0.0f; }
  void OnResetTimeCountAfterNative() { timeCountAdsInter = timeShowInter - timeShowNative; }
  void ShowInterstitialAd();
  void CheckShowInterstitialAd();
  bool CheckAndShowInterstitialAd();
  bool CheckAndShowInterstitialNativeAd();
  void ShowRewardAds(std::function<void(bool)> callback);

 private:
  class Seam : public IRewardAds {
   public:
    void ShowRewardAds(std::function<void(bool)> callback) override;
  };
  static Seam seam_;
};

}  // namespace Ombrel::Ads
