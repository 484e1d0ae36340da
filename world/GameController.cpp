/*
 * Hooks the controller to three notifications and drives the network check from Update. Each
 * callback holds a weak handle and resolves it when it fires, so one that arrives after the
 * controller is gone does nothing. Start makes the subscriptions, and OnDestroy gives back the two
 * that have tokens.
 */
#include "world/GameController.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/Tween.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "state/GameData.h"
#include "state/IInGameAds.h"
#include "state/PlayerData.h"
#include "world/IPopupView.h"
#include "world/WorldTuning.h"

namespace Ombrel::Controller {

using namespace Platform;

void GameController::Start() {
  // A scene without a sky material keeps the sky it has.
  if (matCloudDay) RenderSettings::SetSkybox(matCloudDay);
  Handle<GameController> self(this);
  if (PlayerData* player = PlayerData::Get()) {
    player->onLoadingSceneUnload = [self] {
      if (GameController* c = self.get()) c->OnLoadingSceneUnload();
    };
  }
  lowMemoryToken_ = Application::lowMemory().Add([self] {
    if (GameController* c = self.get()) c->OnLowMemory();
  });
  if (CubelaneEnvironment* environment = CubelaneEnvironment::instance()) {
    loadDoneToken_ = environment->OnInitialized.Add([self] {
      if (GameController* c = self.get()) c->OnLoadDone();
    });
  }
  // Set last: a controller destroyed before its Start holds no tokens, and OnDestroy then returns
  // at once.
  subscribed_ = true;
}

void GameController::OnDestroy() {
  if (!subscribed_) return;
  Application::lowMemory().Remove(lowMemoryToken_);
  if (CubelaneEnvironment* environment = CubelaneEnvironment::instance())
    environment->OnInitialized.Remove(loadDoneToken_);
}

void GameController::Update() {
  checkTimerInternet += Time::deltaTime();
  if (checkTimerInternet < checkIntervalInternet) return;
  // Restarting from zero drops the overshoot, so a long frame causes one check and not several.
  // With an interval of 5, a timer that reaches 5.3 goes back to 0, not to 0.3.
  checkTimerInternet = 0.0f;
  CheckNetworkStatus();
}

void GameController::CheckNetworkStatus() {
  GameData* data = GameData::Get();
  // The flag is read at every check, so a change to it takes effect within one interval.
  if (data == nullptr || !data->force_wifi_connect) return;
  if (Application::internetReachability() != NetworkReachability::NotReachable) return;
  IPopupView::Current().ShowPopupInternetWarning();
}

void GameController::OnLoadingSceneUnload() {
  IInGameAds::Current().StartTimedAds();
  // The delayed call captures a weak handle to the effect itself, so it needs no access to the
  // controller and skips an effect destroyed in the meantime.
  Handle<GameObject> intro = effectIntroPlayer;
  Tween::DelayedCall(Tuning::kIntroEffectDelay, [intro] {
    if (GameObject* effect = intro.get()) effect->SetActive(true);
  })->SetLink(gameObject());
  IInGameAds::Current().ShowBannerTopRight();
}

void GameController::OnLowMemory() {
  Log::Info("on low memory");
  Application::UnloadUnusedAssets();
  Application::CollectGarbage();
}

void GameController::OnLoadDone() { Log::Info("OnLoadDone"); }

}  // namespace Ombrel::Controller
