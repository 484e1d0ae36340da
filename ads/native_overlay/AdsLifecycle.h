#pragma once
// Forwards the application's pause and resume to every registered overlay client, so their plugins can pause with
// the application. Made on first use (the first overlay load): a scene object "ZeltoAdsLifecycle" that survives scene
// changes, holding the component; a new one is made when an engine starts afresh. A registration also keeps its
// client alive (a loading client has no other owner) until Unregister. Main thread only.
#include <map>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace Zelto::Monetize::Ads {

class INativeOverlay;

class AdsLifecycle : public Platform::Behaviour {
 public:
  static constexpr const char* kObjectName = "ZeltoAdsLifecycle";

  // The one component; nullptr without a running engine.
  static AdsLifecycle* Instance();
  // AdsOnApplicationPause add and remove, for a client's OnApplicationPause.
  static void Register(const std::shared_ptr<INativeOverlay>& client);
  static void Unregister(const INativeOverlay* client);
  static int registeredCount();

  void OnApplicationPause(bool paused) override;

 private:
  struct Registration {
    Platform::EventToken token = 0;
    std::shared_ptr<INativeOverlay> client;
  };

  static Platform::Handle<AdsLifecycle> _instance;
  Platform::Event<bool> _onApplicationPause;
  std::map<const INativeOverlay*, Registration> registrations_;
};

}  // namespace Zelto::Monetize::Ads
