/*
 * Runs two native ad formats of the ad manager, the banner and the interstitial, from load request
 * to close. A show call either uses the ad already held or starts a load; the load's answer comes
 * back through a Handle, so it finds out whether the manager still exists before touching it. A
 * loading flag per format keeps loads from overlapping and has to be cleared before the next one
 * can start. For the banner, bannerRect_ holds the place wanted now, and a loaded banner is kept
 * only if it was requested for that place.
 */
#include <stdexcept>

#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "ads/GameAdsRaising.h"
#include "ads/GameAdsSteps.h"
#include "ads/GameFirebase.h"
#include "ads/native_overlay/NativeOptionsBuilder.h"
#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"
#include "platform/input/Screen.h"

namespace Ombrel::Controller {

using namespace Platform;
using Zelto::Monetize::Ads::LoadAdError;
using Zelto::Monetize::Ads::NativeOptions;
using Zelto::Monetize::Ads::NativeOverlay;
using detail::Raising;
using detail::RetryAfter;
using detail::TryLoad;

namespace {

}  // namespace

// ---- banner ----

// The position follows the size the banner gets, so a default size of 0 still places 600 x 120 on screen.
Rect GameAds::GetBannerRect(BannerAnchor anchor, float width, float height, float paddingX, float paddingY) {
  // y is measured from the bottom edge, so the top anchors subtract the height. On a 1080 x 1920
  // screen with a 600 x 120 banner and padding 20, TopCenter gives x = (1080 - 600) * 0.5 = 240
  // and y = 1920 - 120 - 20 = 1780, while BottomCenter gives y = 20. An anchor without a case,
  // such as None, stays at 0, 0. The centred axis ignores its padding.
  float W = static_cast<float>(Screen::width());
  float H = static_cast<float>(Screen::height());
  float w = width > 0.0f ? width : Ads::kBannerFallbackWidth;
  float h = height > 0.0f ? height : Ads::kBannerFallbackHeight;
  Rect r{0.0f, 0.0f, w, h};
  switch (anchor) {
    case BannerAnchor::TopLeft: r.x = paddingX, r.y = H - h - paddingY; break;
    case BannerAnchor::TopRight: r.x = W - w - paddingX, r.y = H - h - paddingY; break;
    case BannerAnchor::BottomLeft: r.x = paddingX, r.y = paddingY; break;
    case BannerAnchor::BottomRight: r.x = W - w - paddingX, r.y = paddingY; break;
    case BannerAnchor::TopCenter: r.x = (W - w) * 0.5f, r.y = H - h - paddingY; break;
    case BannerAnchor::BottomCenter: r.x = (W - w) * 0.5f, r.y = paddingY; break;
    case BannerAnchor::CenterLeft: r.x = paddingX, r.y = (H - h) * 0.5f; break;
    case BannerAnchor::CenterRight: r.x = W - w - paddingX, r.y = (H - h) * 0.5f; break;
    default: break;
  }
  return r;
}

// Asked again whenever a load or a retry comes back, because any of these conditions may have
// changed during the wait.
bool GameAds::BannerWanted() const { return _bannerEnable && !has_noads && _adEnable && !CreativeMode(); }

void GameAds::ShowBanner(BannerAnchor bannerAnchor, std::optional<Rect> bannerRect) {
  if (has_noads || !_adEnable || CreativeMode() || _bannerEnable) return;
  // The caller's rectangle counts only with anchor None and when it isn't all zero; otherwise the
  // place is worked out from the anchor and the default size. A given rectangle also switches off
  // bannerFollowsScreen_, so PlaceBannerForScreen leaves it alone.
  const bool given = bannerAnchor == BannerAnchor::None && bannerRect && *bannerRect != Rect{};
  Rect rect = given ? *bannerRect
                    : GetBannerRect(bannerAnchor, _bannerRectDefault.width, _bannerRectDefault.height,
                                    _bannerRectDefault.x, _bannerRectDefault.y);
  _bannerEnable = true;
  bannerAnchor_ = bannerAnchor;
  bannerFollowsScreen_ = !given;
  // HideBanner keeps its view, so showing it again needs no new load.
  if (_bannerView) {
    Log::Info("Showing banner view.");
    _bannerView->Show();
    return;
  }
  bannerScreen_ = {Screen::width(), Screen::height()};
  LoadBanner(rect);
}

void GameAds::HideBanner() {
  // Cleared even when there is no view yet: a load still running then finishes without showing its
  // banner, and a waiting retry ends its chain.
  _bannerEnable = false;
  if (!_bannerView) return;
  Log::Info("Hiding banner view.");
  _bannerView->Hide();
}

std::optional<Rect> GameAds::BannerCover() const {
  // While a banner is being replaced there is no view, but bannerReplacing_ keeps its rectangle
  // reported, so the covered area doesn't vanish between the two banners.
  if (!BannerWanted() || (!_bannerView && !bannerReplacing_)) return std::nullopt;
  return bannerRect_;
}

// The plugin draws a banner where it was loaded, so a banner on a screen of another size is loaded again at the
// place its anchor gives there; a load on its way is loaded again when it answers.
void GameAds::PlaceBannerForScreen() {
  if (!BannerWanted() || !bannerFollowsScreen_ || (!_bannerView && !bannerLoading_)) return;
  const Vector2Int screen{Screen::width(), Screen::height()};
  if (screen == bannerScreen_) return;
  bannerScreen_ = screen;
  const Rect rect = GetBannerRect(bannerAnchor_, _bannerRectDefault.width, _bannerRectDefault.height,
                                  _bannerRectDefault.x, _bannerRectDefault.y);
  Log::Info("Placing the banner again for a screen of " + std::to_string(screen.x) + " x " +
            std::to_string(screen.y) + ".");
  // Stored before anything is loaded, since a running load compares its own rectangle with this
  // one when it answers. With BottomCenter and a width of 600, turning 1080 x 1920 into 1920 x
  // 1080 moves x from 240 to 660; the banner requested at 240 is then dropped and loaded again at
  // 660.
  bannerRect_ = rect;
  if (_bannerView) {
    _bannerView->Destroy();
    _bannerView.reset();
    bannerReplacing_ = true;
  }
  // With a load or a retry wait in progress nothing is started here; either one picks up the new
  // bannerRect_ when it ends.
  if (!bannerLoading_) LoadBanner(rect);
}

// One load and one retry chain: a banner that is loading or waiting to retry is not asked for again.
void GameAds::LoadBanner(Rect bannerRect) {
  if (CreativeMode() || bannerLoading_) return;
  bannerRect_ = bannerRect;
  if (!CreateBannerView(bannerRect)) return;
  Log::Info("Loading banner native ad.");
  // Set only after the options were built: a refused build gets no answer that could clear the
  // flag.
  bannerLoading_ = true;
  Handle<GameAds> self(this);
  NativeOverlay::Load(*_bannerBuilder, [self, bannerRect](std::shared_ptr<NativeOverlay> ad,
                                                          std::shared_ptr<LoadAdError> error) {
    GameAds* g = self.get();
    if (g == nullptr) {
      // With the manager gone nobody else will own the ad, so it is released here.
      if (ad) ad->Destroy();
      return;
    }
    g->OnBannerLoaded(std::move(ad), error != nullptr, bannerRect);
  });
}

bool GameAds::CreateBannerView(Rect bannerRect) {
  Log::Info("Creating banner view ");
  // Building the options is the step that can throw, so it runs inside TryLoad; false tells
  // LoadBanner to stop before the load.
  return TryLoad(bannerRefused_, "banner", [&] {
    NativeOptions::Builder builder;
    builder.PositionAndSize(bannerRect)
        .Orientation(NativeOptions::ORIENTATION_LANDSCAPE)
        .Template(NativeOptions::TEMPLATE_BANNER)
        .Quit(NativeOptions::NONE_QUIT, NativeOptions::PADDING_20, NativeOptions::PADDING_20)
        .Refresh(Ads::kBannerRefreshSeconds);
    _bannerBuilder = builder.Build(_adBannerId);
  });
}

void GameAds::OnBannerLoaded(std::shared_ptr<NativeOverlay> ad, bool failed, Rect bannerRect) {
  bannerLoading_ = false;
  if (failed || !ad) {
    bannerReplacing_ = false;
    // The counter is raised before the comparison. With a limit of 3, for example, failures 1 to 3
    // wait the short time, and the 4th waits the long pause and sets the counter back to 0.
    float wait = ++_bannerCountLoadError > Ads::kBannerRetriesBeforePause ? Ads::kBannerRetryPauseSeconds
                                                                         : Ads::kNativeRetrySeconds;
    if (_bannerCountLoadError > Ads::kBannerRetriesBeforePause) _bannerCountLoadError = 0;
    bannerLoading_ = true;  // the retry chain holds the slot until it runs
    RetryAfter(wait, Handle<GameAds>(this), [](GameAds& g) {
      // Must come before LoadBanner, which returns at once while the flag is set.
      g.bannerLoading_ = false;
      if (g._bannerView) {
        g._bannerView->Destroy();
        g._bannerView.reset();
      }
      if (g.BannerWanted()) g.LoadBanner(g.bannerRect_);
    });
    return;
  }
  // The wanted place changed during the load, so this banner would be drawn at the old one. It is
  // dropped and, if a banner is still wanted, requested at the current place.
  if (bannerRect != bannerRect_) {
    ad->Destroy();
    if (BannerWanted()) LoadBanner(bannerRect_);
    return;
  }
  bannerReplacing_ = false;
  if (_bannerView && _bannerView != ad) _bannerView->Destroy();
  _bannerView = ad;
  Log::Info("Banner loaded successfully.");
  // The handler captures a copy of the unit id instead of the manager, so it works whether or not
  // the manager still exists.
  std::string unit = _adBannerId;
  ad->OnAdPaid.Add([unit](const Sdk::AdValue& v) { ReportRevenue(unit, "Banner", v); });
  ad->OnImpression.Add([] { Log::Info("Banner view impression."); });
  ad->OnClicked.Add([] { Log::Info("Banner view clicked."); });
  ad->OnClosed.Add([] { Log::Info("Banner view closed."); });
  // Shown only while still wanted: HideBanner or ads off during the load keep it hidden.
  if (BannerWanted()) ad->Show();
}

// ---- native interstitial ----

void GameAds::LoadInterstitialForceNativeAd() {
  // Calling this gives up an ad that is already held, even when the next check then prevents a new
  // load. Check IsInterstitialForceNativeAvailable first if a ready ad should be kept.
  if (!_adEnable) return;
  if (_interstitialForceNativeAd) {
    _interstitialForceNativeAd->Destroy();
    _interstitialForceNativeAd.reset();
  }
  if (inter_force_native_ads_loading || has_noads) return;
  inter_force_native_ads_loading = true;
  // Drops the reload that OnInterNativeClosed scheduled; running later, it would destroy the ad
  // this load brings.
  CancelInvoke("LoadInterstitialForceNativeAd");
  Log::Info("Loading the interstitial native ad.");
  GameFirebase::SendEventGame("load_inter_force");
  Handle<GameAds> self(this);
  bool started = TryLoad(interNativeRefused_, "native interstitial", [&] {
    NativeOverlay::Load(_adInterForceNativeId, Ads::kNativeRefreshSeconds,
                        [self](std::shared_ptr<NativeOverlay> ad, std::shared_ptr<LoadAdError> error) {
                          GameAds* g = self.get();
                          if (g == nullptr) {
                            if (ad) ad->Destroy();
                            return;
                          }
                          g->OnInterNativeLoaded(std::move(ad), error != nullptr);
                        });
  });
  // A refused load never answers, so the flag is cleared here or no later load could start.
  if (!started) inter_force_native_ads_loading = false;
}

void GameAds::OnInterNativeLoaded(std::shared_ptr<NativeOverlay> ad, bool failed) {
  inter_force_native_ads_loading = false;
  if (failed || !ad) {
    Log::Info("load InterstitialForceAd error");
    RetryAfter(Ads::kNativeRetrySeconds, Handle<GameAds>(this), [](GameAds& g) {
      // The count goes up after the wait. With a limit of 3, failures 1 and 2 load again; the 3rd
      // resets the count and ends the chain until something else asks for a load.
      if (++g.count_inter_force_native_error < Ads::kInterNativeRetriesUntil) {
        g.LoadInterstitialForceNativeAd();
        return;
      }
      g.count_inter_force_native_error = 0;
    });
    return;
  }
  if (_interstitialForceNativeAd && _interstitialForceNativeAd != ad) _interstitialForceNativeAd->Destroy();
  _interstitialForceNativeAd = ad;
  Log::Info("InterstitialForceAd loaded successfully.");
  onLoadInterForceNativeDone.Invoke();
  // Raising keeps only a weak pointer to the ad. A shared pointer held by the ad's own handler
  // would keep the ad alive for good.
  ad->OnClosed.Add(Raising(this, ad, [](GameAds& g, const std::shared_ptr<NativeOverlay>& a) {
    g.OnInterNativeClosed(a);
  }));
  std::string unit = _adInterForceId;
  ad->OnAdPaid.Add([unit](const Sdk::AdValue& v) { ReportRevenue(unit, "InterForce", v); });
}

void GameAds::ShowInterstitialForceNativeAd() {
  if (has_noads || !_adEnable) return;
  if (_interstitialForceNativeAd) {
    GameFirebase::SendEventGame("show_inter_force");
    Log::Info("Showing interstitial native ad.");
    _interstitialForceNativeAd->Show();
    return;
  }
  LoadInterstitialForceNativeAd();
  // Raised although no ad appeared; for an ad that is shown, the same event comes at its close.
  // Listeners can't take it as proof that an ad was seen.
  OnAdsShowed.Invoke(Ads_type::Inters);
  Log::Warning("Interstitial native ad is not ready yet.");
}

bool GameAds::IsInterstitialForceNativeAvailable() const { return static_cast<bool>(_interstitialForceNativeAd); }

void GameAds::OnInterNativeClosed(const std::shared_ptr<NativeOverlay>& ad) {
  Log::Info("Interstitial native Ad full screen content closed.");
  ad->Destroy();
  // The closing ad may already have been replaced, so the field is emptied only if it still holds
  // that same ad.
  if (_interstitialForceNativeAd == ad) _interstitialForceNativeAd.reset();
  OnAdsShowed.Invoke(Ads_type::Inters);
  Invoke("LoadInterstitialForceNativeAd", Ads::kInterForceReloadAfterCloseSeconds,
         [this] { LoadInterstitialForceNativeAd(); });
}

}  // namespace Ombrel::Controller
