/*
 * Starts the simulated network as the current AdScript dictates, through one delayed AdNetwork
 * answer.
 */
#include "platform/sdk/ads/MobileAds.h"

#include <stdexcept>

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdScript.h"

namespace Platform::Sdk {

void MobileAds::RaiseAdEventsOnMainThread(bool on) {
  AdNetwork::Record(on ? "main-thread events on" : "main-thread events off");
  AdNetwork::SetRaiseOnMainThread(on);
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  const AdScript& script = AdScript::Current();
  AdNetwork::Record("initialize");
  // Thrown before anything is posted, so onComplete is not called in this mode.
  if (script.init == AdInitMode::Throw) throw std::runtime_error("simulated ad network refused to start");
  bool ok = script.init == AdInitMode::Ok;
  AdNetwork::Answer(script.initDelay, [ok, onComplete = std::move(onComplete)] {
    // Set for the error mode too, and before onComplete, so the callback already finds the network
    // initialized.
    AdNetwork::SetInitialized(true);
    InitializationStatus status{ok, ok ? "simulated adapters ready" : "simulated adapters failed to start"};
    if (onComplete) onComplete(status);
  });
}

}  // namespace Platform::Sdk
