/*
 * Runs the loading screen as three routines. CheckWifi goes first and starts the other two:
 * StartLoading fills the bar and loads the main scene, while WaitInterOpenAd watches for the
 * advert. The two meet in multi_speed, which the advert routine raises and the bar reads each
 * frame. HandOver ends the sequence and stops the advert routine if it still waits.
 */
#include "ui/LoadingScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "state/ILoadingAds.h"
#include "state/PlayerData.h"
#include "state/SceneName.h"
#include "ui/UiConstants.h"
#include "world/IPopupView.h"

namespace Ombrel::SceneManage {

using namespace Platform;
using Utils::SceneName;

namespace {

bool NetworkReachable() { return Application::internetReachability() != NetworkReachability::NotReachable; }

bool CreativeMode() {
  GameData* data = GameData::Get();
  return data != nullptr && data->creative_mode;
}

bool ForceWifiConnect() {
  GameData* data = GameData::Get();
  return data != nullptr && data->force_wifi_connect;
}

}  // namespace

void LoadingScene::Start() { StartRoutine(CheckWifi()); }

// Clamping first keeps the label between "0%" and "100%". A fill of 0.125 gives 12.5 and so "12%";
// 0.375 gives 37.5 and so "38%".
std::string LoadingScene::PercentText(float fill) {
  const float clamped = std::clamp(fill, 0.0f, 1.0f);
  // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
  const long percent = std::min(100L, static_cast<long>(std::nearbyint(clamped * 100.0f)));
  return std::to_string(percent) + "%";
}

void LoadingScene::SetProgress(float fill) {
  if (sliderLoading) sliderLoading->SetFillAmount(std::min(fill, 1.0f));
  if (txtLoadingPercent) txtLoadingPercent->SetText(PercentText(fill));
}

Routine LoadingScene::CheckWifi() {
  SetProgress(0.0f);
  co_await WaitForEndOfFrame();
  if (ForceWifiConnect()) {
    while (!NetworkReachable()) {
      IPopupView::Current().ShowPopupInternetWarning();
      co_await WaitForEndOfFrame();
    }
  }
  StartRoutine(StartLoading());
  // The handle is kept so that HandOver can stop the routine.
  waitInterOpenAd = StartRoutine(WaitInterOpenAd());
}

Routine LoadingScene::StartLoading() {
  const float delayLoad = UI::Tuning::kLoadingSeconds;
  multi_speed = 1.0f;
  co_await WaitForEndOfFrame();

  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(SceneName::MainScene, LoadSceneMode::Additive);
  if (!load) Log::Error("LoadingScene: the main scene could not be loaded; the loading screen stays at the full bar");
  float timeLoad = 0.0f;
  co_await WaitForEndOfFrame();

  // The frame that fills the bar also makes the first checks of the load and the network.
  while (timeLoad < delayLoad) {
    // Speed scales the time added, so progress made so far is kept: with 15 s to fill, a full bar
    // takes 1 s at speed 15 and 0.5 s at speed 30.
    timeLoad += Time::deltaTime() * multi_speed;
    SetProgress(timeLoad / delayLoad);
    if (timeLoad >= delayLoad) break;
    co_await WaitForEndOfFrame();
  }
  if (!load) co_return;
  while (!load->isDone) co_await WaitForEndOfFrame();
  while (!NetworkReachable()) co_await WaitForEndOfFrame();
  HandOver();
}

Routine LoadingScene::WaitInterOpenAd() {
  const float step = UI::Tuning::kInterstitialWaitStep;
  // Two steps pass before the first check, so neither creative mode nor an advert speeds up the
  // bar earlier.
  co_await WaitForSeconds(step);
  co_await WaitForSeconds(step);
  while (true) {
    if (CreativeMode()) {
      multi_speed = UI::Tuning::kLoadingSpeedCreative;
      co_return;
    }
    ILoadingAds& ads = ILoadingAds::Current();
    if (ads.IsInterstitialOpenAvaiable()) {
      co_await WaitForSeconds(step);
      multi_speed = UI::Tuning::kLoadingSpeedInterstitial;
      // The service is fetched again because another may have been installed during the wait.
      ILoadingAds::Current().ShowInterstitialOpenAd();
      co_return;
    }
    if (ads.IsInterstitialOpenReload()) ads.LoadInterstitialOpenAd();
    co_await WaitForSeconds(step);
  }
}

void LoadingScene::HandOver() {
  // Stopped first, so the routine cannot show the launch advert once the game has taken over.
  if (waitInterOpenAd) StopRoutine(waitInterOpenAd);
  ILoadingAds& ads = ILoadingAds::Current();
  // Adverts are switched off before LoadAdsInGame, so that call already meets the creative-mode
  // state.
  if (CreativeMode()) {
    ads.ClearAdEnable();
    ads.SetHasNoAds();
  }
  ads.LoadAdsInGame();
  // Set before the notification below, so a listener that asks handedOver() gets true.
  handedOver_ = true;
  SceneManager::UnloadSceneAsync(SceneName::LoadingScene);
  PlayerData* player = PlayerData::Get();
  if (player != nullptr && player->onLoadingSceneUnload) player->onLoadingSceneUnload();
  Application::UnloadUnusedAssets();
}

}  // namespace Ombrel::SceneManage
