#include "ads/GameAds.h"
#include "platform/engine/Log.h"
#include "platform/input/Screen.h"

namespace Ombrel::Controller {

using namespace Platform;

Rect GameAds::GetBannerRect(BannerAnchor anchor, float width, float height, float paddingX, float paddingY) {
  float W = static_cast<float>(Screen::width());
  float H = static_cast<float>(Screen::height());
  Rect r;
  switch (anchor) {
    case BannerAnchor::TopLeft: r = {paddingX, H - height - paddingY}; break;
    case BannerAnchor::TopRight: r = {W - width - paddingX, H - height - paddingY}; break;
    case BannerAnchor::BottomLeft: r = {paddingX, paddingY}; break;
    case BannerAnchor::BottomRight: r = {W - width - paddingX, paddingY}; break;
    case BannerAnchor::TopCenter: r = {(W - width) * 0.5f, H - height - paddingY}; break;
    case BannerAnchor::BottomCenter: r = {(W - width) * 0.5f, paddingY}; break;
    case BannerAnchor::CenterLeft: r = {paddingX, (H - height) * 0.5f}; break;
    case BannerAnchor::CenterRight: r = {W - width - paddingX, (H - height) * 0.5f}; break;
    default: r = {0.0f, 0.0f}; break;
  }
  r.width = width > 0.0f ? width : 600.0f;
  r.height = height > 0.0f ? height : 120.0f;
  return r;
}

// Until the native-overlay kit is on board the native formats hold nothing: shows report not ready, loads do nothing.
void GameAds::ShowBanner(BannerAnchor, std::optional<Rect>) {
  if (has_noads || !_adEnable || CreativeMode() || _bannerEnable) return;
  _bannerEnable = true;
}

void GameAds::HideBanner() { _bannerEnable = false; }
void GameAds::LoadInterstitialForceNativeAd() {}

void GameAds::ShowInterstitialForceNativeAd() {
  if (has_noads || !_adEnable) return;
  OnAdsShowed.Invoke(Ads_type::Inters);
  Log::Warning("Interstitial native ad is not ready yet.");
}

bool GameAds::IsInterstitialForceNativeAvailable() const { return false; }
void GameAds::LoadRewardNativeItemAd() {}

void GameAds::ShowRewardNativeItemAd(std::function<void(bool)> onComplete) {
  if (onComplete) onComplete(CreativeMode());
}

bool GameAds::IsRewardNativeItemAdAvailable() const { return false; }
void GameAds::LoadNativeOverlayAd() {}
void GameAds::LoadAndShowNativeAd(bool) {}
void GameAds::ShowNativeOverlayAd(bool) {}
void GameAds::HideNativeOverlay() {}
bool GameAds::NativeOverlayAvaible() const { return false; }
bool GameAds::NativeOverlayReqireLoading() const { return !_nativeOverlayLoading; }

}  // namespace Ombrel::Controller
