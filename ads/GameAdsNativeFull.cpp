/*
 * Loads, shows and releases the rewarded native ad and the popup native overlay. Both start
 * through LoadFullScreen, whose return value becomes the format's loading flag, and their load
 * handlers clear that flag before storing the ad or scheduling a retry. Closing an ad destroys it
 * and can lead to the next load, so each format runs in a cycle. The rewarded format pays out
 * through a stored callback, while the overlay can be shown directly or handed to a callback set
 * beforehand.
 */
#include <stdexcept>

#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "ads/GameAdsRaising.h"
#include "ads/GameAdsSteps.h"
#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"

namespace Ombrel::Controller {

using namespace Platform;
using Zelto::Monetize::Ads::LoadAdError;
using Zelto::Monetize::Ads::NativeOverlay;
using detail::Raising;
using detail::RetryAfter;
using detail::TryLoad;
using OverlayPtr = std::shared_ptr<NativeOverlay>;

namespace {

// Starts a full-screen native load; an empty unit id throws in the kit before anything loads: logged once per slot.
bool LoadFullScreen(GameAds* manager, bool& reported, const char* slot, const std::string& unitId,
                    std::function<void(GameAds&, OverlayPtr, bool)> result) {
  // The result step gets one failed flag that covers both an error and a null ad, so a handler may
  // use the ad without a null check once failed is false. The return value says only whether the
  // load started, not whether it brought an ad.
  Handle<GameAds> self(manager);
  return TryLoad(reported, slot, [&] {
    NativeOverlay::Load(unitId, Ads::kNativeRefreshSeconds,
                        [self, result](OverlayPtr ad, std::shared_ptr<LoadAdError> error) {
                          GameAds* g = self.get();
                          if (g == nullptr) {
                            if (ad) ad->Destroy();
                            return;
                          }
                          result(*g, std::move(ad), error != nullptr || ad == nullptr);
                        });
  });
}

}  // namespace

// ---- rewarded native ad ----

void GameAds::LoadRewardNativeItemAd() {
  if (!_adEnable || rewardNativeLoading_) return;
  Log::Info("Loading the rewarded native ad.");
  // Removes the delayed reload left by a close, which this load makes unnecessary.
  CancelInvoke("LoadRewardNativeItemAd");
  rewardNativeLoading_ = LoadFullScreen(this, rewardNativeRefused_, "rewarded native ad", _adRewardItemNativeId,
                                        [](GameAds& g, OverlayPtr ad, bool failed) { g.OnRewardNativeLoaded(ad, failed); });
}

void GameAds::OnRewardNativeLoaded(const OverlayPtr& ad, bool failed) {
  rewardNativeLoading_ = false;
  if (failed) {
    RetryAfter(Ads::kNativeRetrySeconds, Handle<GameAds>(this), [](GameAds& g) {
      // Here the limit itself still retries: with a limit of 3, failures 1 to 3 load again and the
      // 4th resets the count and stops.
      if (++g.count_reward_native_item_error <= Ads::kRewardNativeRetriesUpTo) {
        g.LoadRewardNativeItemAd();
        return;
      }
      g.count_reward_native_item_error = 0;
    });
    return;
  }
  // An ad that is on screen is not destroyed when a newer one arrives. Its own close releases it
  // and gives the reward.
  if (_rewardNativeItemAd && _rewardNativeItemAd != rewardNativeOnScreen_) _rewardNativeItemAd->Destroy();
  _rewardNativeItemAd = ad;
  ad->OnClosed.Add(Raising(this, ad, [](GameAds& g, const OverlayPtr& a) { g.OnRewardNativeClosed(a); }));
  std::string unit = _adRewardItemId;
  ad->OnAdPaid.Add([unit](const Sdk::AdValue& v) { ReportRevenue(unit, "RewardItem", v); });
  Log::Info("Rewarded native ad loaded.");
}

void GameAds::ShowRewardNativeItemAd(std::function<void(bool)> onComplete) {
  // In creative mode, with ads off or without a network, the callback has already been answered
  // and nothing more may be done with it here.
  if (detail::AnsweredWithoutAd(_adEnable, onComplete)) return;
  if (_rewardNativeItemAd) {
    OnRewardNativeItemComplete = std::move(onComplete);
    // Callback and on-screen ad are recorded before Show, because the close handler needs both to
    // decide about the reward.
    rewardNativeOnScreen_ = _rewardNativeItemAd;
    _rewardNativeItemAd->Show();
    return;
  }
  // The caller gets its refusal at once and isn't kept waiting for the load requested next; that
  // ad serves a later call.
  if (onComplete) onComplete(false);
  LoadRewardNativeItemAd();
  Log::Warning("ShowRewardItemAd ad is not ready yet.");
}

bool GameAds::IsRewardNativeItemAdAvailable() const { return static_cast<bool>(_rewardNativeItemAd); }

// The reward goes to the ad that was shown, once, at its close; a replaced ad closing grants nothing.
void GameAds::OnRewardNativeClosed(const OverlayPtr& ad) {
  Log::Info("Rewarded native ad closed.");
  ad->Destroy();
  // The ad parameter refers to the pointer that Raising locked for this call, so the ad outlives
  // the reset of the fields.
  if (_rewardNativeItemAd == ad) _rewardNativeItemAd.reset();
  if (_alwayLoadReward)
    Invoke("LoadRewardNativeItemAd", Ads::kRewardReloadAfterCloseSeconds, [this] { LoadRewardNativeItemAd(); });
  OnAdsShowed.Invoke(Ads_type::Reward);
  if (ad != rewardNativeOnScreen_) return;
  rewardNativeOnScreen_.reset();
  // The callback is taken out and the field cleared before the call, so a callback that shows
  // another ad can store a new one without losing it. The explicit nullptr is needed because a
  // moved-from std::function has an unspecified state.
  auto complete = std::move(OnRewardNativeItemComplete);
  OnRewardNativeItemComplete = nullptr;
  if (complete) complete(true);
}

// ---- popup native overlay ----

// One load at a time and one retry chain: a request while either runs is folded into it (a show asked for while it
// runs shows what it brings).
void GameAds::LoadNativeOverlayAd() { StartNativeOverlayLoad(false, false); }

void GameAds::LoadAndShowNativeAd(bool useAction) {
  if (!_adEnable) return;
  // Takes back the reload that HideNativeOverlay may have scheduled, as a load is wanted now.
  CancelInvoke("LoadNativeOverlayAd");
  StartNativeOverlayLoad(true, useAction);
}

void GameAds::StartNativeOverlayLoad(bool show, bool useAction) {
  if (!_adEnable) return;
  // Recorded before the check for a running load, so a show request can still join it. If
  // LoadNativeOverlayAd is under way and LoadAndShowNativeAd(true) arrives, the call returns
  // below, yet the arriving ad goes to ShowNativeOverlayAd(true). A plain request never clears the
  // wish to show.
  if (show) {
    overlayShowOnLoad_ = true;
    overlayShowUseAction_ = useAction;
  }
  if (_nativeOverlayLoading || overlayRetryPending_) return;
  Log::Info(show ? "Loading the LoadAndShowNativeAd ad." : "Loading the LoadNativeOverlayAd ad.");
  _nativeOverlayLoading = LoadFullScreen(this, overlayRefused_, "native overlay", _adNativeOverlayId,
                                         [](GameAds& g, OverlayPtr ad, bool failed) { g.OnNativeOverlayLoaded(ad, failed); });
}

void GameAds::OnNativeOverlayLoaded(const OverlayPtr& ad, bool failed) {
  _nativeOverlayLoading = false;
  if (failed) {
    Log::Info("load NativeOverlay error");
    // A failed load-and-show retries as a plain load: nothing is shown when the retry succeeds.
    overlayShowOnLoad_ = false;
    // Holds the slot during the wait, when the loading flag is already false. There is no retry
    // limit: each failed load schedules another.
    overlayRetryPending_ = true;
    RetryAfter(Ads::kNativeRetrySeconds, Handle<GameAds>(this), [](GameAds& g) {
      // Has to be cleared first, or StartNativeOverlayLoad would return without loading.
      g.overlayRetryPending_ = false;
      g.LoadNativeOverlayAd();
    });
    return;
  }
  if (_nativeOverlayAd && _nativeOverlayAd != ad) _nativeOverlayAd->Destroy();
  _nativeOverlayAd = ad;
  ad->OnClosed.Add(Raising(this, ad, [](GameAds& g, const OverlayPtr& a) { g.OnNativeOverlayClosed(a); }));
  ad->OnClicked.Add(Raising(this, ad, [](GameAds& g, const OverlayPtr&) {
    Log::Info("NativeOverlayAd Ad on clicked.");
    // The click callback is looked up at the click, so one set after the ad loaded is used too.
    if (g._nativeOverlayAdClicked) g._nativeOverlayAdClicked();
  }));
  std::string unit = _adNativeOverlayId;
  ad->OnAdPaid.Add([unit](const Sdk::AdValue& v) {
    Log::Info("NativeOverlayAd Ad on OnAdPaid. " + std::to_string(v.Value));
    ReportRevenue(unit, "NativeOverlay", v);
  });
  Log::Info("NativeOverlay loaded successfully.");
  if (!overlayShowOnLoad_) return;
  // The wish is used up before showing, so a later plain load doesn't show its ad.
  overlayShowOnLoad_ = false;
  ShowNativeOverlayAd(overlayShowUseAction_);
}

void GameAds::ShowNativeOverlayAd(bool useAction) {
  // Without useAction the held ad is shown directly, and neither creative mode nor the ads switch
  // is checked. With it, Show isn't called here: the callback receives the ad, or nullptr when
  // there is none to show, and must handle both.
  if (!useAction) {
    if (_nativeOverlayAd) _nativeOverlayAd->Show();
    return;
  }
  if (!CreativeMode() && _adEnable) {
    Log::Info("ShowNativeOverlayAd.");
    if (_nativeOverlayAd) {
      Log::Info("Rendering Native Overlay ad.");
      if (_nativeOverlayShowComplete) _nativeOverlayShowComplete(_nativeOverlayAd);
      return;
    }
  }
  if (_nativeOverlayShowComplete) _nativeOverlayShowComplete(nullptr);
}

void GameAds::SetNativeOverlayAction(std::function<void(OverlayPtr)> onShowComplete, std::function<void()> onClicked) {
  _nativeOverlayShowComplete = std::move(onShowComplete);
  _nativeOverlayAdClicked = std::move(onClicked);
}

void GameAds::HideNativeOverlay() {
  Log::Info("HideNativeOverlay.");
  // Unlike HideBanner, this destroys the ad, so showing the overlay again needs the load scheduled
  // below.
  if (_nativeOverlayAd) {
    _nativeOverlayAd->Destroy();
    _nativeOverlayAd.reset();
  }
  Invoke("LoadNativeOverlayAd", Ads::kNativeOverlayReloadAfterHide, [this] { LoadNativeOverlayAd(); });
}

// Closed by its own control: that overlay is spent, so it goes and a fresh one is asked for at once.
void GameAds::OnNativeOverlayClosed(const OverlayPtr& ad) {
  Log::Info("NativeOverlayAd Ad full screen content closed.");
  ad->Destroy();
  if (_nativeOverlayAd == ad) _nativeOverlayAd.reset();
  LoadNativeOverlayAd();
}

bool GameAds::NativeOverlayAvaible() const { return static_cast<bool>(_nativeOverlayAd); }
// Also true during a retry wait; a load requested then is absorbed by StartNativeOverlayLoad.
bool GameAds::NativeOverlayReqireLoading() const { return !_nativeOverlayAd && !_nativeOverlayLoading; }

}  // namespace Ombrel::Controller
