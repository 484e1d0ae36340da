/*
 * Handles two interstitials with different lives. The launch one is shown as soon as it loads, and
 * _interstitialOpenShowed then blocks further shows. The timed one waits in its slot until
 * ShowInterstitialForceAd is called, retries failed loads and reloads some time after it closes.
 * Both raise OnAdsShowed when an ad closes or fails to open, so waiting code can go on either way.
 */
#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "ads/GameAdsRaising.h"
#include "ads/GameFirebase.h"
#include "platform/engine/Log.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;
using detail::Raising;

// ---- launch interstitial ----

void GameAds::LoadInterstitialOpenAd() {
  if (_initialize) {
    LoadInterstitialOpenStep();
    return;
  }
  // InitAd may wait for the network, so the continuation holds a handle and does nothing if the
  // manager is gone by then.
  Handle<GameAds> self(this);
  StartRoutine(InitAd([self] {
    if (GameAds* g = self.get()) g->LoadInterstitialOpenStep();
  }));
}

void GameAds::LoadInterstitialOpenStep() {
  // A held ad is dropped before the tests below, so calling this with ads switched off still
  // empties the slot.
  if (_interstitialOpenAd) {
    _interstitialOpenAd->Destroy();
    _interstitialOpenAd.reset();
  }
  if (has_noads || CreativeMode() || _interstitialOpenLoading) return;
  _interstitialOpenLoading = true;
  Log::Info("Loading the interstitial open ad.");
  GameFirebase::SendEventGame("load_inter_open");
  Handle<GameAds> self(this);
  InterstitialAd::Load(_adInterOpenId, AdRequest{}, [self](Ad<InterstitialAd> ad, const AdError* error) {
    GameAds* g = self.get();
    if (g == nullptr) {
      if (ad) ad->Destroy();
      return;
    }
    // Cleared before the outcome is examined, so that after a failure IsInterstitialOpenReload can
    // report that a new load is due.
    g->_interstitialOpenLoading = false;
    if (ad == nullptr || error != nullptr) {
      Log::Warning("interstitial ad failed to load an ad with error : " + (error ? error->GetMessage() : std::string()));
      g->_interstitialOpenLoaded = false;
      return;
    }
    Log::Info("Interstitial open ad loaded with response : " + ad->GetResponseInfo());
    if (g->_interstitialOpenAd) g->_interstitialOpenAd->Destroy();
    g->_interstitialOpenAd = ad;
    g->_interstitialOpenLoaded = true;
    ad->OnAdFullScreenContentClosed.Add(
        Raising(g, ad, [](GameAds& m, const Ad<InterstitialAd>& a) { m.OnInterOpenOver(a); }));
    ad->OnAdFullScreenContentFailed.Add(
        Raising(g, ad, [](GameAds& m, const Ad<InterstitialAd>& a, const AdError&) { m.OnInterOpenOver(a); }));
    SubscribeRevenue(ad, g->_adInterOpenId, "InterOpen");
    // Comes last because the close, failure and revenue handlers must be attached before the ad
    // can raise anything.
    g->ShowInterstitialOpenAd();
  });
}

void GameAds::ShowInterstitialOpenAd() {
  if (_interstitialOpenShowed || has_noads || !_interstitialOpenAd) return;
  GameFirebase::SendEventGame("show_inter_open");
  Log::Info("Showing interstitial open ad.");
  // From here on IsInterstitialOpenAvaiable answers false, even while the slot still holds the ad
  // on screen.
  _interstitialOpenShowed = true;
  _interstitialOpenAd->Show();
}

bool GameAds::IsInterstitialOpenReload() const {
  // True before the first load and after a failed one. A successful load sets
  // _interstitialOpenLoaded, which turns it false even once the slot is empty again.
  return !_interstitialOpenLoading && !_interstitialOpenLoaded && !_interstitialOpenShowed;
}

void GameAds::OnInterOpenOver(const Ad<InterstitialAd>& ad) {
  ad->Destroy();
  // The slot is cleared only if it still holds this ad, so a newer one survives.
  if (_interstitialOpenAd == ad) _interstitialOpenAd.reset();
  OnAdsShowed.Invoke(Ads_type::Inters);
}

// ---- timed interstitial ----

void GameAds::LoadInterstitialForceAd() {
  if (!_adEnable) return;
  if (_interstitialForceAd) {
    _interstitialForceAd->Destroy();
    _interstitialForceAd.reset();
  }
  if (inter_force_ads_loading || has_noads) return;
  inter_force_ads_loading = true;
  // Drops a pending retry or reload. If it fired after this load succeeded, it would destroy the
  // fresh ad and request another.
  CancelInvoke("LoadInterstitialForceAd");
  Log::Info("Loading the interstitial ad.");
  GameFirebase::SendEventGame("load_inter_force");
  Handle<GameAds> self(this);
  InterstitialAd::Load(_adInterForceId, AdRequest{}, [self](Ad<InterstitialAd> ad, const AdError* error) {
    if (GameAds* g = self.get())
      g->OnInterForceLoaded(std::move(ad), error);
    else if (ad)
      ad->Destroy();
  });
}

void GameAds::OnInterForceLoaded(Ad<InterstitialAd> ad, const AdError* error) {
  if (ad == nullptr || error != nullptr) {
    Log::Warning("interstitial ad failed to load an ad with error : " + (error ? error->GetMessage() : std::string()));
    // Must come before the retry, because LoadInterstitialForceAd returns early while the flag is
    // set.
    inter_force_ads_loading = false;
    // Counted failures 1, 2 and 3 reload at once. The fourth sets the count back to 0 and waits 20
    // s, after which a new round of quick retries can begin.
    if (++count_inter_force_error < Ads::kInterForceImmediateRetries) {
      LoadInterstitialForceAd();
      return;
    }
    count_inter_force_error = 0;
    Invoke("LoadInterstitialForceAd", Ads::kInterForceRetryPauseSeconds, [this] { LoadInterstitialForceAd(); });
    return;
  }
  Log::Info("LoadInterstitialForceAd ad loaded with response : " + ad->GetResponseInfo());
  if (_interstitialForceAd) _interstitialForceAd->Destroy();
  _interstitialForceAd = ad;
  ad->OnAdFullScreenContentClosed.Add(
      Raising(this, ad, [](GameAds& g, const Ad<InterstitialAd>& a) { g.OnInterForceClosed(a); }));
  ad->OnAdFullScreenContentFailed.Add(Raising(
      this, ad, [](GameAds& g, const Ad<InterstitialAd>& a, const AdError& e) { g.OnInterForceFailed(a, e); }));
  SubscribeRevenue(ad, _adInterForceId, "InterForce");
  // Cleared before the event, so listeners see the load as finished.
  inter_force_ads_loading = false;
  onLoadInterDone.Invoke();
  GameFirebase::SendEventGame("load_inter_force_success");
}

void GameAds::ShowInterstitialForceAd() {
  if (has_noads || !_adEnable) return;
  if (IsInterstitialForceAvailable()) {
    GameFirebase::SendEventGame("show_inter_force");
    Log::Info("Showing interstitial ad.");
    // OnAppStateChanged reads this to skip the app open ad on the next return to the foreground.
    _justShowOtherAd = true;
    _interstitialForceAd->Show();
    return;
  }
  LoadInterstitialForceAd();
  // Raised although nothing was shown, so code waiting for the interstitial to end is not held up
  // while the new load runs.
  OnAdsShowed.Invoke(Ads_type::Inters);
  Log::Warning("Interstitial ad is not ready yet.");
}

bool GameAds::IsInterstitialForceAvailable() const {
  // Holding an ad is not enough; the SDK must also still be willing to show it.
  return _interstitialForceAd && _interstitialForceAd->CanShowAd();
}

void GameAds::OnInterForceClosed(const Ad<InterstitialAd>& ad) {
  Log::Info("Interstitial Ad full screen content closed.");
  ReleaseInterForce(ad);
}

void GameAds::OnInterForceFailed(const Ad<InterstitialAd>& ad, const AdError& error) {
  Log::Warning("Interstitial ad failed to open full screen content with error : " + error.GetMessage());
  ReleaseInterForce(ad);
}

void GameAds::ReleaseInterForce(const Ad<InterstitialAd>& ad) {
  ad->Destroy();
  // The slot may already hold a newer ad or none, so only a match is cleared.
  if (_interstitialForceAd == ad) _interstitialForceAd.reset();
  OnAdsShowed.Invoke(Ads_type::Inters);
  // The reload waits 15 s of game time. If something else starts a load sooner, that load cancels
  // this call by its name.
  Invoke("LoadInterstitialForceAd", Ads::kInterForceReloadAfterCloseSeconds, [this] { LoadInterstitialForceAd(); });
}

}  // namespace Ombrel::Controller
