/*
 * Runs two app open slots: a simple one for the first launch, and a regular one with an expiry
 * time, a delayed show and automatic reloading. For the regular slot, OnAppOpenLoaded stores the
 * ad, ShowAppOpenAd announces it, DelayShowOpenAds puts it up, and the close or failure handler
 * releases it, loads the next and reports the result. appOpenOnScreen_ is kept apart from the slot
 * so that a reload cannot destroy an ad still being shown.
 */
#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "ads/GameAdsRaising.h"
#include "ads/GameFirebase.h"
#include "platform/engine/LocalDateTime.h"
#include "platform/engine/Log.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;
using detail::Raising;

void GameAds::LoadAppOpenFirstAd() {
  // The held ad is released before the has_noads test, so a call after ads were switched off still
  // empties the slot.
  if (_appOpenFirstAd) {
    _appOpenFirstAd->Destroy();
    _appOpenFirstAd.reset();
  }
  if (has_noads) return;
  Log::Info("Loading the app open ad.");
  GameFirebase::SendEventGame("load_open_first");
  Handle<GameAds> self(this);
  AppOpenAd::Load(_adOpenFirstId, AdRequest{}, [self](Ad<AppOpenAd> ad, const AdError* error) {
    GameAds* g = self.get();
    if (g == nullptr) {
      if (ad) ad->Destroy();
      return;
    }
    if (ad == nullptr || error != nullptr) {
      Log::Warning("app open ad failed to load an ad with error : " + (error ? error->GetMessage() : std::string()));
      // Tells callers of IsOpenFirstAdReload that a load has failed; no retry is started here.
      g->_openFirstAdsReload = true;
      return;
    }
    Log::Info("App open ad loaded with response : " + ad->GetResponseInfo());
    // This slot has no loading flag, so two loads can overlap; the ad that arrives later replaces
    // and destroys the earlier one.
    if (g->_appOpenFirstAd) g->_appOpenFirstAd->Destroy();
    g->_appOpenFirstAd = ad;
    SubscribeRevenue(ad, g->_adOpenFirstId, "AppOpenFirst");
  });
}

void GameAds::ShowAppOpenFirstAd() {
  if (has_noads) return;
  if (!IsOpenFirstAdAvailable()) return;
  GameFirebase::SendEventGame("show_open_first");
  Log::Info("Showing app open ad.");
  _appOpenFirstAd->Show();
}

bool GameAds::IsOpenFirstAdAvailable() const { return _appOpenFirstAd && _appOpenFirstAd->CanShowAd(); }

void GameAds::LoadAppOpenAd(std::function<void()> onLoadDone) {
  // A call during a running load is dropped together with its onLoadDone.
  if (appOpenLoading_) return;
  // An ad on screen only leaves the slot here; its close or failure handler destroys it.
  if (_appOpenAd && _appOpenAd != appOpenOnScreen_) _appOpenAd->Destroy();
  _appOpenAd.reset();
  if (has_noads) return;
  Log::Info("Loading the app open ad.");
  appOpenLoading_ = true;
  Handle<GameAds> self(this);
  AppOpenAd::Load(_adOpenId, AdRequest{}, [self, onLoadDone](Ad<AppOpenAd> ad, const AdError* error) {
    if (GameAds* g = self.get())
      g->OnAppOpenLoaded(std::move(ad), error, onLoadDone);
    else if (ad)
      ad->Destroy();
  });
}

void GameAds::OnAppOpenLoaded(Ad<AppOpenAd> ad, const AdError* error, std::function<void()> onLoadDone) {
  appOpenLoading_ = false;
  if (ad == nullptr || error != nullptr) {
    Log::Warning("app open ad failed to load an ad with error : " + (error ? error->GetMessage() : std::string()));
    // Set after failure as well as success, so it means that a load has finished.
    // IsOpenAdAvailable tells whether a usable ad is held.
    _appOpenLoaded = true;
    return;
  }
  Log::Info("App open ad loaded with response : " + ad->GetResponseInfo());
  // The lifetime is 4 * 3600 = 14400 seconds, so an ad loaded at 10:00 local time counts as
  // available until just before 14:00.
  _expireTimeAppOpen = LocalDateTime::Now() + Ads::kAppOpenLifetimeSeconds;
  if (_appOpenAd && _appOpenAd != appOpenOnScreen_) _appOpenAd->Destroy();
  _appOpenAd = ad;
  SubscribeRevenue(ad, _adOpenId, "AppOpen");
  ad->OnAdFullScreenContentClosed.Add(Raising(this, ad, [](GameAds& g, const Ad<AppOpenAd>& a) {
    g.OnAppOpenClosed(a);
  }));
  ad->OnAdFullScreenContentFailed.Add(
      Raising(this, ad, [](GameAds& g, const Ad<AppOpenAd>& a, const AdError& e) { g.OnAppOpenFailed(a, e); }));
  _appOpenLoaded = true;
  if (onLoadDone) onLoadDone();
}

bool GameAds::IsOpenAdAvailable() const {
  return _appOpenAd && _appOpenAd->CanShowAd() && LocalDateTime::Now() < _expireTimeAppOpen;
}

void GameAds::ShowAppOpenAd(std::function<void(bool)> callback) {
  if (has_noads) return;
  onAppOpenCallback = std::move(callback);
  if (_appOpenAd && _appOpenAd->CanShowAd()) {
    Log::Info("Showing app open ad.");
    // Listeners hear of the ad 0.2 s before it is put up, which gives them time to prepare the
    // screen.
    onAppOpenShowHide.Invoke(true);
    Invoke("DelayShowOpenAds", Ads::kAppOpenShowDelaySeconds, [this] { DelayShowOpenAds(); });
    return;
  }
  if (onAppOpenCallback) onAppOpenCallback(false);
  onAppOpenShowHide.Invoke(false);
}

void GameAds::DelayShowOpenAds() {
  // The slot may have been emptied or refilled during the delay, so it is tested again and the ad
  // held now is the one shown.
  if (!_appOpenAd || !_appOpenAd->CanShowAd()) return;
  Log::Info("Delay Showing app open ad.");
  // Recorded before Show, so a handler raised during that call already finds the marker and can
  // clear it.
  appOpenOnScreen_ = _appOpenAd;
  _appOpenAd->Show();
}

// The ad that closed is the one released, whatever the slot holds by now.
void GameAds::OnAppOpenClosed(const Ad<AppOpenAd>& ad) {
  Log::Info("App open ad full screen content closed.");
  if (appOpenOnScreen_ == ad) appOpenOnScreen_.reset();
  ad->Destroy();
  // The slot must be empty before LoadAppOpenAd runs, which would otherwise destroy the same ad a
  // second time.
  if (_appOpenAd == ad) _appOpenAd.reset();
  LoadAppOpenAd();
  if (onAppOpenCallback) onAppOpenCallback(true);
  onAppOpenShowHide.Invoke(false);
}

void GameAds::OnAppOpenFailed(const Ad<AppOpenAd>& ad, const AdError& error) {
  Log::Warning("App open ad failed to open full screen content with error : " + error.GetMessage());
  if (appOpenOnScreen_ == ad) appOpenOnScreen_.reset();
  ad->Destroy();
  if (_appOpenAd == ad) _appOpenAd.reset();
  // Follows the same release order as a close, but the callback gets false. The next load is
  // requested before the callback, so code run from it finds the reload already requested.
  LoadAppOpenAd();
  if (onAppOpenCallback) onAppOpenCallback(false);
  onAppOpenShowHide.Invoke(false);
}

}  // namespace Ombrel::Controller
