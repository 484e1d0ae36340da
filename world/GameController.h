#pragma once
// The main scene's controller: sets the sky, starts the in-game ad services when the loading screen hands over (the
// timed-ad scheduler, the banner at the top right, the intro effect 0.2 s of real time later), checks the network
// every checkIntervalInternet seconds of game time when the registry asks for it, and frees memory when the system
// runs low. It is the player state's one loading-finished handler from its first frame on. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/render/Material.h"

namespace Ombrel::Controller {

class GameController : public Platform::Behaviour {
 public:
  Platform::MaterialRef matCloudDay;
  float checkIntervalInternet = 5.0f;
  float checkTimerInternet = 0.0f;
  Platform::Handle<Platform::GameObject> navMesh;
  Platform::Handle<Platform::GameObject> effectIntroPlayer;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnLoadingSceneUnload();
  void OnLowMemory();
  void OnLoadDone();
  void CheckNetworkStatus();

 private:
  Platform::EventToken lowMemoryToken_ = 0;
  Platform::EventToken loadDoneToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace Ombrel::Controller
