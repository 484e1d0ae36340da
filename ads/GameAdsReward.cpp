/*
 * Keeps one rewarded ad ready and carries it through show, reward and release. _rewardItemAd is
 * the ad to show next and rewardOnScreen_ the one being shown; they can differ when a new ad
 * arrives while the old one is still open. Earning the reward answers the caller's callback, while
 * a close and a failure to open both end in ReleaseReward.
 */
#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "ads/GameAdsRaising.h"
#include "ads/GameAdsSteps.h"
#include "platform/engine/Log.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;
using detail::Raising;

// One load at a time: a second request while one runs would replace the ad the first one brings.
void GameAds::LoadRewardItemAd() {
  if (!_adEnable) return;
  if (rewardLoading_) return;
  Log::Info("Loading the rewarded ad.");
  // A reload still scheduled by ReleaseReward is dropped, since this load replaces it.
  CancelInvoke("LoadRewardItemAd");
  rewardLoading_ = true;
  Handle<GameAds> self(this);
  RewardedAd::Load(_adRewardItemId, AdRequest{}, [self](Ad<RewardedAd> ad, const AdError* error) {
    if (GameAds* g = self.get())
      g->OnRewardLoaded(std::move(ad), error);
    else if (ad)
      ad->Destroy();
  });
}

void GameAds::OnRewardLoaded(Ad<RewardedAd> ad, const AdError* error) {
  rewardLoading_ = false;
  // Either sign counts as failure. No retry is scheduled; the next load comes from a later
  // request, such as a show call that finds no ad.
  if (ad == nullptr || error != nullptr) {
    Log::Warning("LoadRewardItemAd ad failed to load an ad with error : " +
                 (error ? error->GetMessage() : std::string()));
    return;
  }
  Log::Info("LoadRewardItemAd ad loaded with response : " + ad->GetResponseInfo());
  // The replaced ad goes, unless it is on screen: its own close releases it then.
  if (_rewardItemAd && _rewardItemAd != rewardOnScreen_) _rewardItemAd->Destroy();
  _rewardItemAd = ad;
  ad->OnAdFullScreenContentClosed.Add(
      Raising(this, ad, [](GameAds& g, const Ad<RewardedAd>& a) { g.OnRewardClosed(a); }));
  ad->OnAdFullScreenContentFailed.Add(
      Raising(this, ad, [](GameAds& g, const Ad<RewardedAd>& a, const AdError& e) { g.OnRewardFailed(a, e); }));
  SubscribeRevenue(ad, _adRewardItemId, "RewardItem");
}

void GameAds::ShowRewardItemAd(std::function<void(bool)> onComplete) {
  if (detail::AnsweredWithoutAd(_adEnable, onComplete)) return;
  if (_rewardItemAd && _rewardItemAd->CanShowAd()) {
    OnRewardItemComplete = std::move(onComplete);
    _justShowOtherAd = true;
    // Set before Show, because OnRewardEarned accepts only the ad recorded here.
    rewardOnScreen_ = _rewardItemAd;
    _rewardItemAd->Show(Raising(this, _rewardItemAd, [](GameAds& g, const Ad<RewardedAd>& a, const Reward&) {
      g.OnRewardEarned(a);
    }));
    return;
  }
  // Also reached when an ad is held but can no longer be shown; the load requested next replaces
  // it.
  if (onComplete) onComplete(false);
  LoadRewardItemAd();
  Log::Warning("ShowRewardItemAd ad is not ready yet.");
}

void GameAds::OnRewardEarned(const Ad<RewardedAd>& ad) {
  if (ad != rewardOnScreen_ || !OnRewardItemComplete) return;
  // Emptying the field first means a second earn event for the same ad pays nothing, and the
  // callback may start another show.
  auto complete = std::move(OnRewardItemComplete);
  OnRewardItemComplete = nullptr;
  complete(true);
}

void GameAds::OnRewardClosed(const Ad<RewardedAd>& ad) {
  Log::Info("Rewarded ad full screen content closed.");
  ReleaseReward(ad);
}

void GameAds::OnRewardFailed(const Ad<RewardedAd>& ad, const AdError& error) {
  Log::Warning("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
  ReleaseReward(ad);
}

void GameAds::ReleaseReward(const Ad<RewardedAd>& ad) {
  ad->Destroy();
  // Each field is compared separately, so closing an older ad leaves a newer one in _rewardItemAd
  // ready to show.
  if (_rewardItemAd == ad) _rewardItemAd.reset();
  if (rewardOnScreen_ == ad) rewardOnScreen_.reset();
  if (_alwayLoadReward)
    Invoke("LoadRewardItemAd", Ads::kRewardReloadAfterCloseSeconds, [this] { LoadRewardItemAd(); });
  OnAdsShowed.Invoke(Ads_type::Reward);
}

}  // namespace Ombrel::Controller
