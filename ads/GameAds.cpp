/*
 * Brings up the ads SDK, spreads out the in-game preloads and decides when a return to the
 * foreground shows an app open ad. Start goes through consent or straight to InitAd, and the SDK's
 * callback ends in OnInitialized, which requests the launch interstitial. The pair _initialize and
 * _initializing lets several callers ask for start-up while only one attempt runs.
 */
#include "ads/GameAds.h"

#include "ads/AdsConstants.h"
#include "ads/AdsSeams.h"
#include "ads/GameAppsFlyer.h"
#include "ads/GameFirebase.h"
#include "ads/UMP.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/ads/MobileAds.h"
#include "state/GameData.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;

Handle<GameAds> GameAds::ads;

void GameAds::Awake() {
  if (ads && ads.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  ads = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  Ads::AdsSeams::Install();
}

void GameAds::Start() {
  // The same test here, in Update and in OnDestroy keeps a duplicate from starting the SDK, moving
  // the banner or clearing the real manager's handle.
  if (ads.get() != this) return;
  MobileAds::RaiseAdEventsOnMainThread(true);
  if (_checkUMP) {
    RequestConsentUMP();
    return;
  }
  StartRoutine(InitAd());
}

void GameAds::OnDestroy() {
  if (ads.get() == this) ads.Reset();
}

void GameAds::Update() {
  if (ads.get() == this) PlaceBannerForScreen();
}

void GameAds::OnApplicationPause(bool paused) { OnAppStateChanged(paused ? 0 : 1); }

bool GameAds::CreativeMode() {
  GameData* data = GameData::Get();
  return data != nullptr && data->creative_mode;
}

bool GameAds::NetworkReachable() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

Routine GameAds::Nothing() { co_return; }

void GameAds::RequestConsentUMP() {
  Brisq::UMP* consent = Brisq::UMP::Instance.get();
  if (consent == nullptr) {
    Log::Error("[Ads] The consent controller is missing; the ads SDK starts with the first launch-interstitial request");
    return;
  }
  Handle<GameAds> self(this);
  StartRoutine(consent->DOGatherConsent(
      [self] {
        GameAds* g = self.get();
        // The consent flow expects a routine back, so a routine that ends at once stands in when
        // the manager is gone.
        return g != nullptr ? g->ConsentSuccess() : Nothing();
      },
      [self](bool value) {
        if (GameAds* g = self.get()) g->OnConsentCallback(value);
      }));
}

Routine GameAds::ConsentSuccess() {
  Log::Info("ConsentSuccess ");
  StartRoutine(InitAd());
  co_await WaitForNextFrame();
}

void GameAds::OnConsentCallback(bool) {
  Log::Info("OnConsentCallback ");
  // ConsentSuccess starts InitAd too; whichever comes second is stopped by the flags there.
  StartRoutine(InitAd());
}

Routine GameAds::InitAd(std::function<void()> onInitialized) {
  // A call turned away here ends without running its onInitialized.
  if (_initialize || _initializing) co_return;
  // Set before the network wait, so that calls arriving during the polling do not begin a second
  // attempt.
  _initializing = true;
  if (force_wifi_connect)
    while (!NetworkReachable()) co_await WaitForSeconds(Ads::kNetworkPollSeconds);
  Log::Info("[Ads] Initializing the ads SDK.");
  Handle<GameAds> self(this);
  try {
    MobileAds::Initialize([self, onInitialized](const InitializationStatus&) {
      if (GameAds* g = self.get()) g->OnInitialized(onInitialized);
    });
  } catch (const std::exception& e) {
    Log::Warning(std::string("[Ads] Failed to initialize: ") + e.what());
    // Clearing the flag after an exception lets a later call try again.
    _initializing = false;
  }
}

void GameAds::OnInitialized(std::function<void()> onInitialized) {
  Log::Info("[Ads] The ads SDK is initialized.");
  // Must be set before the load below, because LoadInterstitialOpenAd goes back through InitAd
  // while it is false.
  _initialize = true;
  _initializing = false;
  GameFirebase::SendEventGame("init_ad");
  if (_adEnable) LoadInterstitialOpenAd();
  if (onInitialized) onInitialized();
}

void GameAds::LoadAllAds() {
  if (_adEnable) LoadInterstitialOpenAd();
}

void GameAds::LoadAdsInGame() {
  GameFirebase::SendEventGame("preload_reward_ad");
  StartRoutine(PreloadInGame());
}

Routine GameAds::PreloadInGame() {
  // Loads are spaced a second apart: app open at 2 s, interstitial at 3 s, native interstitial at
  // 4 s and, if _alwayLoadReward is set, rewarded at 5 s.
  WaitForSeconds step(Ads::kPreloadStepSeconds);
  co_await step;
  co_await step;
  LoadAppOpenAd();
  co_await step;
  LoadInterstitialForceAd();
  co_await step;
  LoadInterstitialForceNativeAd();
  if (_alwayLoadReward) {
    co_await step;
    LoadRewardItemAd();
  }
  co_await WaitForNextFrame();
}

void GameAds::SetHasNoAds() {
  // Set before the event, so listeners that read the flag see the new value.
  has_noads = true;
  HideBanner();
  OnHasNoAdsChanged.Invoke();
}

void GameAds::OnAppStateChanged(int state) {
  if (state != 1) return;
  // Closing a full-screen ad can itself look like a return to the foreground. The flag, set when
  // the timed interstitial is shown, uses up one such return so that two ads do not follow each
  // other.
  if (isSkipOpenAdAfterIntersAd && _justShowOtherAd) {
    _justShowOtherAd = false;
    return;
  }
  // Real time since start must exceed 30 s: a return at 25 s shows nothing, one at 31 s shows an
  // ad if an unexpired one is held.
  if (IsOpenAdAvailable() && Time::realtimeSinceStartup() > Ads::kAppOpenAfterStartRealSeconds) ShowAppOpenAd();
}

void GameAds::ReportRevenue(const std::string& adUnit, const char* adType, const AdValue& value) {
  GameAppsFlyer::SendAdRevenue(adUnit, adType, static_cast<double>(value.Value), value.CurrencyCode);
}

}  // namespace Ombrel::Controller
