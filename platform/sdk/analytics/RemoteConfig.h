#pragma once
// The simulated remote configuration: a fetch (answered on its own thread with the script's task state), the last
// fetch's status, failure reason and throttle end, and an activation.
#include <functional>
#include <string>

#include "platform/sdk/analytics/AnalyticsTypes.h"

namespace Platform::Sdk {

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::string throttledEndTime;
};

class RemoteConfig {
 public:
  static void Reset();
  static void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> onDone);
  static const ConfigInfo& Info();
  static void ActivateAsync(std::function<void(bool)> onDone);
  static int activateCount();
};

}  // namespace Platform::Sdk
