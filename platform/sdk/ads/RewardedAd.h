#pragma once
// A rewarded ad of the simulated network (format name "rewarded"): the reward-earned callback comes at the script's
// rewardAfter, before the close, unless the ad closes early or fails to show.
#include "platform/sdk/ads/FullScreenAd.h"

namespace Platform::Sdk {

struct Reward {
  std::string Type = "coins";
  double Amount = 1.0;
};

class RewardedAd : public FullScreenAd {
 public:
  RewardedAd(std::string unitId, AdOutcome outcome, AdUnitScript script)
      : FullScreenAd("rewarded", std::move(unitId), outcome, std::move(script)) {}
  static void Load(const std::string& unitId, const AdRequest&,
                   std::function<void(std::shared_ptr<RewardedAd>, const AdError*)> callback) {
    LoadFormat<RewardedAd>("rewarded", unitId, std::move(callback));
  }
  void Show(std::function<void(const Reward&)> onUserEarnedReward) {
    ShowContent([onUserEarnedReward] {
      if (onUserEarnedReward) onUserEarnedReward(Reward{});
    });
  }
};

}  // namespace Platform::Sdk
