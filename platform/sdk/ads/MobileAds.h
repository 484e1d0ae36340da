#pragma once
// Start-up of the simulated ad network. Initialize answers once after AdScript::initDelay: "ok" or "error" (the
// status says which; loads work either way, as they do on a device), or throws at once when the script says
// "throw". RaiseAdEventsOnMainThread moves every later answer onto the main thread (see AdNetwork).
#include <functional>
#include <string>

namespace Platform::Sdk {

struct InitializationStatus {
  bool ready = true;
  std::string description;
};

class MobileAds {
 public:
  static void RaiseAdEventsOnMainThread(bool on);
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

}  // namespace Platform::Sdk
