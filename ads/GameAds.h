#pragma once
// The ad manager: starts the ads SDK (through the consent flow or at once), holds one slot per ad format, loads,
// shows and reloads each by its own rules, reports every paid impression, and answers the loading screen, the
// timed-ad scheduler and the ad popups. A singleton across scenes from the loading scene's first frame; a second one
// destroys its own object. It installs ILoadingAds and IInGameAds.
//
// SDK events reach it on the main thread (switched at its first frame). Each close or failure handler acts on the
// ad that raised it, never on whatever the slot holds by then; every slot runs one load at a time, and an ad that a
// newer one replaces is destroyed unless it is on screen (its own close destroys it). Delayed calls by name run on
// game time; a load drops its own pending delayed call when it runs. Native loads that fail retry after waits of real
// time that resume on the main thread and are dropped when the manager is gone. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/Ads_type.h"
#include "ads/BannerAnchor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "ads/native_overlay/NativeOptions.h"
#include "ads/native_overlay/NativeOverlay.h"
#include "platform/sdk/ads/AdValue.h"
#include "platform/sdk/ads/AppOpenAd.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/RewardedAd.h"

namespace Ombrel::Controller {

class GameAds : public Platform::Behaviour {
 public:
  template <class T>
  using Ad = std::shared_ptr<T>;

  static Platform::Handle<GameAds> ads;
  static GameAds* Get() { return ads.get(); }

  // ---- switches and shared state ----
  bool _initialize = false;
  bool _initializing = false;
  bool _checkUMP = false;
  bool _adEnable = true;
  bool _alwayLoadReward = false;
  bool force_wifi_connect = false;
  bool has_noads = false;
  Platform::Event<> OnHasNoAdsChanged;
  Platform::Event<Ads_type> OnAdsShowed;
  std::string _adOpenFirstId, _adOpenId, _adBannerId, _adInterForceNativeId, _adInterForceId, _adRewardItemNativeId,
      _adRewardItemId, _adInterOpenId, _adNativeOverlayId;

  // ---- full-screen slots ----
  Ad<Platform::Sdk::AppOpenAd> _appOpenFirstAd;
  bool _openFirstAdsReload = false;
  bool isSkipOpenAdAfterIntersAd = true;
  Ad<Platform::Sdk::AppOpenAd> _appOpenAd;
  double _expireTimeAppOpen = 0.0;  // local date and time
  std::function<void(bool)> onAppOpenCallback;
  bool _appOpenLoaded = false;
  bool _justShowOtherAd = false;
  Platform::Event<bool> onAppOpenShowHide;
  Ad<Platform::Sdk::InterstitialAd> _interstitialForceAd;
  bool inter_force_ads_loading = false;
  int count_inter_force_error = 0;
  Platform::Event<> onLoadInterDone;
  Ad<Platform::Sdk::InterstitialAd> _interstitialOpenAd;
  bool _interstitialOpenLoading = false;
  bool _interstitialOpenLoaded = false;
  bool _interstitialOpenShowed = false;
  Ad<Platform::Sdk::RewardedAd> _rewardItemAd;
  std::function<void(bool)> OnRewardItemComplete;

  // ---- start-up and shared operations ----
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void RequestConsentUMP();
  Platform::Routine ConsentSuccess();
  void OnConsentCallback(bool value);
  Platform::Routine InitAd(std::function<void()> onInitialized = nullptr);
  void LoadAllAds();
  void LoadAdsInGame();
  void SetHasNoAds();
  void OnAppStateChanged(int state);  // background 0, foreground 1

  // ---- full-screen formats ----
  void LoadAppOpenFirstAd();
  void ShowAppOpenFirstAd();
  bool IsOpenFirstAdAvailable() const;
  bool IsOpenFirstAdReload() const { return _openFirstAdsReload; }
  void LoadAppOpenAd(std::function<void()> onLoadDone = nullptr);
  void ShowAppOpenAd(std::function<void(bool)> callback = nullptr);
  void DelayShowOpenAds();
  bool IsOpenAdAvailable() const;
  bool IsOpenAdLoaded() const { return _appOpenLoaded; }
  void LoadInterstitialOpenAd();
  void ShowInterstitialOpenAd();
  bool IsInterstitialOpenAvaiable() const { return _interstitialOpenAd && !_interstitialOpenShowed; }
  bool IsInterstitialOpenLoading() const { return _interstitialOpenLoading; }
  bool IsInterstitialOpenReload() const;
  bool IsInterstitialOpenShowed() const { return _interstitialOpenShowed; }
  void LoadInterstitialForceAd();
  void ShowInterstitialForceAd();
  bool IsInterstitialForceAvailable() const;
  void LoadRewardItemAd();
  void ShowRewardItemAd(std::function<void(bool)> onComplete);
  bool IsRewardItemAdAvailable() const { return static_cast<bool>(_rewardItemAd); }

  // ---- native formats ----
  using Overlay = std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay>;
  Overlay _bannerView;
  std::shared_ptr<Zelto::Monetize::Ads::NativeOptions> _bannerBuilder;
  bool _bannerEnable = false;
  int _bannerCountLoadError = 0;
  Platform::Rect _bannerRectDefault{10.0f, 10.0f, 600.0f, 120.0f};
  Overlay _interstitialForceNativeAd;
  bool inter_force_native_ads_loading = false;
  int count_inter_force_native_error = 0;
  Platform::Event<> onLoadInterForceNativeDone;
  Overlay _rewardNativeItemAd;
  std::function<void(bool)> OnRewardNativeItemComplete;
  int count_reward_native_item_error = 0;
  Overlay _nativeOverlayAd;
  std::function<void()> _nativeOverlayAdClicked;
  std::function<void(Overlay)> _nativeOverlayShowComplete;
  bool _nativeOverlayLoading = false;

  void ShowBanner(BannerAnchor bannerAnchor, std::optional<Platform::Rect> bannerRect = std::nullopt);
  void HideBanner();
  // Where the banner covers the screen (engine screen space, origin at the bottom left): its rectangle while it is
  // shown, and while one is on its way to a new place after the screen changed size; nothing otherwise.
  std::optional<Platform::Rect> BannerCover() const;
  static Platform::Rect GetBannerRect(BannerAnchor anchor, float width, float height, float paddingX, float paddingY);
  void LoadBanner(Platform::Rect bannerRect);
  bool CreateBannerView(Platform::Rect bannerRect);  // false when the kit refuses the options
  void LoadInterstitialForceNativeAd();
  void ShowInterstitialForceNativeAd();
  bool IsInterstitialForceNativeAvailable() const;
  void LoadRewardNativeItemAd();
  void ShowRewardNativeItemAd(std::function<void(bool)> onComplete);
  bool IsRewardNativeItemAdAvailable() const;
  void LoadNativeOverlayAd();
  void LoadAndShowNativeAd(bool useAction);
  void ShowNativeOverlayAd(bool useAction);
  void SetNativeOverlayAction(std::function<void(Overlay)> onShowComplete, std::function<void()> onClicked);
  void HideNativeOverlay();
  bool NativeOverlayAvaible() const;
  bool NativeOverlayReqireLoading() const;

  // Revenue hook shared by every format.
  static void ReportRevenue(const std::string& adUnit, const char* adType, const Platform::Sdk::AdValue& value);
  static bool CreativeMode();
  static bool NetworkReachable();

 private:
  static Platform::Routine Nothing();
  Platform::Routine PreloadInGame();
  void OnInitialized(std::function<void()> onInitialized);
  void LoadInterstitialOpenStep();
  template <class T>
  static void SubscribeRevenue(const Ad<T>& ad, const std::string& adUnit, const char* adType) {
    ad->OnAdPaid.Add([adUnit, adType](Platform::Sdk::AdValue value) { ReportRevenue(adUnit, adType, value); });
  }
  void OnAppOpenLoaded(Ad<Platform::Sdk::AppOpenAd> ad, const Platform::Sdk::AdError* error,
                       std::function<void()> onLoadDone);
  void OnAppOpenClosed(const Ad<Platform::Sdk::AppOpenAd>& ad);
  void OnAppOpenFailed(const Ad<Platform::Sdk::AppOpenAd>& ad, const Platform::Sdk::AdError& error);
  void OnInterOpenOver(const Ad<Platform::Sdk::InterstitialAd>& ad);
  void OnInterForceLoaded(Ad<Platform::Sdk::InterstitialAd> ad, const Platform::Sdk::AdError* error);
  void OnInterForceClosed(const Ad<Platform::Sdk::InterstitialAd>& ad);
  void OnInterForceFailed(const Ad<Platform::Sdk::InterstitialAd>& ad, const Platform::Sdk::AdError& error);
  void ReleaseInterForce(const Ad<Platform::Sdk::InterstitialAd>& ad);
  void OnRewardLoaded(Ad<Platform::Sdk::RewardedAd> ad, const Platform::Sdk::AdError* error);
  void OnRewardClosed(const Ad<Platform::Sdk::RewardedAd>& ad);
  void OnRewardFailed(const Ad<Platform::Sdk::RewardedAd>& ad, const Platform::Sdk::AdError& error);
  void OnRewardEarned(const Ad<Platform::Sdk::RewardedAd>& ad);
  void ReleaseReward(const Ad<Platform::Sdk::RewardedAd>& ad);

  bool BannerWanted() const;
  void PlaceBannerForScreen();
  void OnBannerLoaded(Overlay ad, bool failed, Platform::Rect bannerRect);
  void OnInterNativeLoaded(Overlay ad, bool failed);
  void OnInterNativeClosed(const Overlay& ad);
  void OnRewardNativeLoaded(const Overlay& ad, bool failed);
  void OnRewardNativeClosed(const Overlay& ad);
  void StartNativeOverlayLoad(bool show, bool useAction);
  void OnNativeOverlayLoaded(const Overlay& ad, bool failed);
  void OnNativeOverlayClosed(const Overlay& ad);

  bool appOpenLoading_ = false;
  bool rewardLoading_ = false;
  Ad<Platform::Sdk::RewardedAd> rewardOnScreen_;
  Ad<Platform::Sdk::AppOpenAd> appOpenOnScreen_;
  // Native slots: one load (or retry chain) each, a kit refusal reported once, what is on screen.
  bool bannerLoading_ = false;
  // A banner shown at an anchor is placed again when the screen changes size: the place of the latest banner load,
  // the screen it was worked out for, and whether a shown banner was dropped for a load at the new place.
  Platform::Rect bannerRect_;
  BannerAnchor bannerAnchor_ = BannerAnchor::None;
  bool bannerFollowsScreen_ = false;
  Platform::Vector2Int bannerScreen_;
  bool bannerReplacing_ = false;
  bool rewardNativeLoading_ = false;
  bool overlayRetryPending_ = false;
  bool overlayShowOnLoad_ = false;
  bool overlayShowUseAction_ = false;
  bool bannerRefused_ = false;
  bool interNativeRefused_ = false;
  bool rewardNativeRefused_ = false;
  bool overlayRefused_ = false;
  Overlay rewardNativeOnScreen_;
};

}  // namespace Ombrel::Controller
