#pragma once
// The popup behind which the popup native overlay is shown. Its close button unlocks after a countdown of
// countdownTime seconds of game time ("Skip after 3 seconds", a ring running empty); while it is open the player's
// shield is refreshed every second of real time and stays on; closing it destroys the overlay (a fresh one loads 2 s
// later) and lets the next inter-bonus popup come timeShowNative seconds after it went. The show-complete step
// (OnShowComplete) only runs when something shows with the callback; nothing in the game does. Main thread only.
#include <memory>

#include "ads/native_overlay/NativeOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPopup.h"

namespace Ombrel::Popup {

class PopupNativeOverlay : public UI::UIPopup {
 public:
  Platform::Handle<Platform::GameObject> boxText;
  Platform::Handle<Platform::Image> imgCountdown;
  Platform::Handle<Platform::Text> txtCountdown;
  Platform::Handle<Platform::Button> btnClose;
  float timeReloadAd = 30.0f;
  float countdownTime = 3.0f;
  float refesh_time_count = 0.0f;
  Platform::TweenHandle countdownTween;
  std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> nativeOverlayAd;

  PopupNativeOverlay();
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnShowNative();
  void OnCountdownImage();
  void UpdateCountdown(float remaining);
  void OnClosePopup();
  void OnShowComplete(std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> ad);
  void OnReloadNativeOverlay();
  void OnClickAds() {}
};

}  // namespace Ombrel::Popup
