/*
 * Counts frame time towards a popup that precedes an interstitial, and chooses between two
 * interstitial kinds when a show is requested. Once initialized is set, Update feeds
 * CheckInterAds, which opens the popup when timeShowInter is reached and either kind is ready.
 * ShowInterstitialAd is a separate step with its own cooldown and alternates the kinds. The ads
 * themselves stay in GameAds; only timers and the turn are kept here.
 */
#include "ads/AdsActionManager.h"

#include "ads/AdsConstants.h"
#include "ads/AdsSeams.h"
#include "ads/GameAds.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/PopupView.h"

namespace Ombrel::Ads {

using Controller::GameAds;
using namespace Platform;

Handle<AdsActionManager> AdsActionManager::instance;
AdsActionManager::Seam AdsActionManager::seam_;

void AdsActionManager::Awake() {
  instance = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  IRewardAds::Set(&seam_);
  AdsSeams::Install();
}

void AdsActionManager::OnDestroy() {
  // A later instance may already hold the handle, and then the old one must leave both it and the
  // installed seam alone.
  if (instance.get() != this) return;
  instance.Reset();
  IRewardAds::Set(nullptr);
}

void AdsActionManager::Seam::ShowRewardAds(std::function<void(bool)> callback) {
  if (AdsActionManager* m = instance.get()) {
    m->ShowRewardAds(std::move(callback));
    return;
  }
  // Answering false here keeps the caller from waiting for a result that no manager can deliver.
  if (callback) callback(false);
}

void AdsActionManager::Update() {
  if (initialized) CheckInterAds();
}

void AdsActionManager::CheckInterAds() {
  float dt = Time::deltaTime();
  cooldownInter = cooldownInter - dt > 0.0f ? cooldownInter - dt : 0.0f;
  timeCountAdsInter += dt;
  if (timeCountAdsInter < timeShowInter) return;
  // Starting at -3 makes the next popup due after 63 counted seconds with the default 60.
  timeCountAdsInter = kCountAfterOpening;
  if (GameAds::CreativeMode()) return;
  if (AdInterForceAvaiable()) {
    UI::PopupView::ShowPopupInterBonus(true);
    return;
  }
  // With the defaults the counter goes to 59, so readiness is checked again after about one second
  // instead of a whole interval.
  timeCountAdsInter = timeShowInter - kRetryWhenNoneReadySeconds;
}

bool AdsActionManager::AdInterForceAvaiable() const {
  GameAds* ads = GameAds::Get();
  return ads != nullptr && (ads->IsInterstitialForceAvailable() || ads->IsInterstitialForceNativeAvailable());
}

void AdsActionManager::ShowInterstitialAd() {
  if (cooldownInter > 0.0f) return;
  cooldownInter = timeCooldownInter;
  // CheckInterAds, which runs the cooldown down, is called from Update only while this is set.
  initialized = true;
  if (!GameAds::CreativeMode()) CheckShowInterstitialAd();
}

void AdsActionManager::CheckShowInterstitialAd() {
  if (GameAds::CreativeMode()) return;
  int t = typeAdsInter;
  // The turn advances even if nothing can be shown. Starting from 1, the first call tries native
  // first and stores 0, so the second tries the ordinary kind first.
  typeAdsInter = (t + 1) % 2;
  if (t != 0) {
    if (!CheckAndShowInterstitialNativeAd()) CheckAndShowInterstitialAd();
    return;
  }
  if (!CheckAndShowInterstitialAd()) CheckAndShowInterstitialNativeAd();
}

bool AdsActionManager::CheckAndShowInterstitialAd() {
  GameAds* ads = GameAds::Get();
  if (ads == nullptr) return false;
  if (ads->IsInterstitialForceAvailable()) {
    ads->ShowInterstitialForceAd();
    return true;
  }
  // A miss requests a load for a later attempt, and the false result lets the caller try the other
  // kind now.
  ads->LoadInterstitialForceAd();
  return false;
}

bool AdsActionManager::CheckAndShowInterstitialNativeAd() {
  GameAds* ads = GameAds::Get();
  if (ads == nullptr) return false;
  if (ads->IsInterstitialForceNativeAvailable()) {
    ads->ShowInterstitialForceNativeAd();
    return true;
  }
  ads->LoadInterstitialForceNativeAd();
  return false;
}

void AdsActionManager::ShowRewardAds(std::function<void(bool)> callback) {
  if (GameAds::CreativeMode()) {
    if (callback) callback(true);
    return;
  }
  GameAds* ads = GameAds::Get();
  if (ads == nullptr) {
    if (callback) callback(false);
    return;
  }
  if (ads->IsRewardItemAdAvailable()) {
    ads->ShowRewardItemAd(std::move(callback));
    return;
  }
  // The load serves a later request; this one is answered false at once and its callback is not
  // kept.
  ads->LoadRewardItemAd();
  if (callback) callback(false);
}

}  // namespace Ombrel::Ads
