#pragma once
// The controller of "LoadingScene": an optional wait for the network (with `force_wifi_connect`), then a bar that
// fills over 15 s of game time times `multi_speed` while "MainScene" loads additively behind it, beside a wait that
// asks the ad manager for the launch interstitial every second (speeding the bar to 15 once it shows one, or to 30 in
// creative mode). When the bar is full, the main scene loaded and the network reachable, it hands over in one frame:
// stops the interstitial wait, turns ads off in creative mode, starts the in-game ads, unloads its own scene, raises
// the player state's loading-finished notification and releases unused assets.
//
// Only this sequence loads the main scene. A main scene that cannot be asked for is logged once and the screen stays
// at the full bar. Ads go through ILoadingAds, the internet warning through IPopupView. Main thread only.
#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ombrel::SceneManage {

class LoadingScene : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Image> sliderLoading;
  Platform::Handle<Platform::Text> txtLoadingPercent;
  float multi_speed = 1.0f;
  Platform::RoutineHandle waitInterOpenAd;

  void Start() override;

  // The label of a fill amount: fill x 100 rounded to the nearest integer (halves to even), capped at 100, and "%".
  static std::string PercentText(float fill);
  // Whether the hand-over has run (the scene is then on its way out).
  bool handedOver() const { return handedOver_; }

 private:
  Platform::Routine CheckWifi();
  Platform::Routine StartLoading();
  Platform::Routine WaitInterOpenAd();
  void SetProgress(float fill);
  void HandOver();

  bool handedOver_ = false;
};

}  // namespace Ombrel::SceneManage
