/*
 * Shows a native overlay together with a popup whose close button stays locked until a tween has
 * run out. OnEnable registers the ad callbacks, asks for the overlay and then starts the
 * countdown, while Update keeps the player's shield up. OnClosePopup removes the callbacks and the
 * overlay before hiding. The lambdas hold a Handle and look the popup up again, so one that fires
 * after it is gone does nothing.
 */
#include "ads/PopupNativeOverlay.h"

#include <cmath>

#include "ads/AdsActionManager.h"
#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "world/IPlayerCharacter.h"

namespace Ombrel::Popup {

using namespace Platform;
using Controller::GameAds;

namespace {
// Rounds up, so 2.2 gives 3, and 0 appears only when no time is left.
std::string WholeSeconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }
}  // namespace

PopupNativeOverlay::PopupNativeOverlay() {
  block_btn_menu = true;
  block_btn_action = true;
  block_touch_screen = true;
}

void PopupNativeOverlay::Start() {
  Handle<PopupNativeOverlay> self(this);
  if (Button* close = btnClose.get())
    close->onClick.Add([self] {
      if (PopupNativeOverlay* p = self.get()) p->OnClosePopup();
    });
}

void PopupNativeOverlay::OnEnable() {
  if (Button* close = btnClose.get()) close->SetInteractable(false);
  // Drops a reload still pending from an earlier opening, which could otherwise load an ad in this
  // one.
  CancelInvoke("OnReloadNativeOverlay");
  Handle<PopupNativeOverlay> self(this);
  if (GameAds* ads = GameAds::Get())
    ads->SetNativeOverlayAction(
        [self](GameAds::Overlay ad) {
          if (PopupNativeOverlay* p = self.get()) p->OnShowComplete(std::move(ad));
        },
        [self] {
          if (PopupNativeOverlay* p = self.get()) p->OnClickAds();
        });
  OnShowNative();
  OnCountdownImage();
}

void PopupNativeOverlay::OnShowNative() {
  Log::Info("OnShowNative");
  if (GameAds* ads = GameAds::Get()) ads->ShowNativeOverlayAd(false);
}

void PopupNativeOverlay::OnCountdownImage() {
  if (GameObject* box = boxText.get()) box->SetActive(true);
  if (Image* ring = imgCountdown.get()) ring->SetFillAmount(1.0f);
  if (Text* text = txtCountdown.get()) text->SetText(WholeSeconds(countdownTime));
  // Stops a countdown still running from before; otherwise two tweens would write the same ring
  // and text, and the older one could unlock the button early.
  countdownTween.Kill();
  Handle<PopupNativeOverlay> self(this);
  // Goes from countdownTime to 0 over countdownTime seconds, so with linear ease the value is the
  // time left: 1 second into 3 it is 2.
  countdownTween = Tween::Float(countdownTime, 0.0f, countdownTime,
                                [self](float remaining) {
                                  if (PopupNativeOverlay* p = self.get()) p->UpdateCountdown(remaining);
                                })
                       ->SetEase(Ease::Linear)
                       ->SetLink(gameObject())
                       ->OnComplete([self] {
                         PopupNativeOverlay* p = self.get();
                         if (p == nullptr) return;
                         if (Button* close = p->btnClose.get()) close->SetInteractable(true);
                         if (GameObject* box = p->boxText.get()) box->SetActive(false);
                       });
}

void PopupNativeOverlay::UpdateCountdown(float remaining) {
  // The test avoids a division by zero when countdownTime is 0. With 3 set and 1.5 remaining, the
  // ring is half full.
  if (Image* ring = imgCountdown.get()) ring->SetFillAmount(countdownTime > 0.0f ? remaining / countdownTime : 0.0f);
  if (Text* text = txtCountdown.get()) text->SetText("Skip after " + WholeSeconds(remaining) + " seconds");
}

// The shield is refreshed on real time, so a slowed or stopped game keeps the avatar covered.
void PopupNativeOverlay::Update() {
  refesh_time_count += Time::unscaledDeltaTime();
  if (refesh_time_count < Ads::kShieldRefreshRealSeconds) return;
  refesh_time_count = 0.0f;
  IPlayerCharacter::Current().OnSetShieldOn(Ads::kShieldRefreshRealSeconds, false);
}

void PopupNativeOverlay::OnClosePopup() {
  CancelInvoke("OnReloadNativeOverlay");
  if (GameAds* ads = GameAds::Get()) {
    ads->SetNativeOverlayAction(nullptr, nullptr);
    ads->HideNativeOverlay();
  }
  Hide(false);
}

// Also runs when the popup is deactivated without OnClosePopup, so the tween, the shield and the
// scheduler are settled here.
void PopupNativeOverlay::OnDisable() {
  countdownTween.Kill();
  IPlayerCharacter::Current().OnSetShieldOn(Ads::kShieldEndAfterClose, true);
  if (Ads::AdsActionManager* scheduler = Ads::AdsActionManager::instance.get()) scheduler->OnResetTimeCountAfterNative();
}

// With an ad in hand the next load waits timeReloadAd seconds; with null it is requested at once.
// A disabled popup ignores the result.
void PopupNativeOverlay::OnShowComplete(std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> ad) {
  if (!isActiveAndEnabled()) return;
  nativeOverlayAd = ad;
  if (ad) {
    Log::Info("OnShowComplete");
    ad->Show();
    Invoke("OnReloadNativeOverlay", timeReloadAd, [this] { OnReloadNativeOverlay(); });
  } else {
    OnReloadNativeOverlay();
  }
  if (Ads::AdsActionManager* scheduler = Ads::AdsActionManager::instance.get()) scheduler->OnResetTimeCount();
}

void PopupNativeOverlay::OnReloadNativeOverlay() {
  Log::Info("OnReloadNativeOverlay");
  if (GameAds* ads = GameAds::Get()) ads->LoadAndShowNativeAd(false);
}

}  // namespace Ombrel::Popup
