/*
 * Connects three abstract interfaces to the ad manager and the timed-ad scheduler. The forwarders
 * hold no state and look the service up on each call, so a service can be destroyed or replaced
 * without installing them again. Calls that return nothing are dropped when the service is absent,
 * while queries return a fixed answer.
 */
#include "ads/AdsSeams.h"

#include "ads/AdsActionManager.h"
#include "ads/GameAds.h"
#include "state/IInGameAds.h"
#include "state/ILoadingAds.h"
#include "ui/IScreenCover.h"

namespace Ombrel::Ads {

namespace {

class InGameAds : public IInGameAds {
 public:
  void StartTimedAds() override {
    // Init only sets the flag that lets the scheduler's Update start counting.
    if (AdsActionManager* m = AdsActionManager::instance.get()) m->Init();
  }
  void ShowBannerTopRight() override {
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->ShowBanner(Controller::BannerAnchor::TopRight);
  }
};

// Without an ad manager the answers are those of no ads at all: nothing held, a load would be due.
class LoadingAds : public ILoadingAds {
 public:
  bool IsInterstitialOpenAvaiable() override {
    Controller::GameAds* a = Controller::GameAds::Get();
    return a != nullptr && a->IsInterstitialOpenAvaiable();
  }
  bool IsInterstitialOpenReload() override {
    Controller::GameAds* a = Controller::GameAds::Get();
    return a == nullptr || a->IsInterstitialOpenReload();
  }
  void LoadInterstitialOpenAd() override {
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->LoadInterstitialOpenAd();
  }
  void ShowInterstitialOpenAd() override {
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->ShowInterstitialOpenAd();
  }
  void ClearAdEnable() override {
    // Only the flag changes: ads already held stay in their slots, while later loads that test it,
    // such as the timed interstitial's, return early.
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->_adEnable = false;
  }
  void SetHasNoAds() override {
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->SetHasNoAds();
  }
  void LoadAdsInGame() override {
    if (Controller::GameAds* a = Controller::GameAds::Get()) a->LoadAdsInGame();
  }
};

// The banner lies over every canvas; without an ad manager nothing does.
class BannerCover : public UI::IScreenCover {
 public:
  std::optional<Platform::Rect> CoveredRect() override {
    Controller::GameAds* a = Controller::GameAds::Get();
    return a != nullptr ? a->BannerCover() : std::nullopt;
  }
};

}  // namespace

void AdsSeams::Install() {
  // Function-local statics are built on the first call and live until the program exits, so the
  // registered pointers outlast both services. A second Install registers the same three addresses
  // again.
  static InGameAds inGame;
  static LoadingAds loading;
  static BannerCover cover;
  IInGameAds::Set(&inGame);
  ILoadingAds::Set(&loading);
  UI::IScreenCover::Set(&cover);
}

}  // namespace Ombrel::Ads
