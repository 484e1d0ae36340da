/*
 * Simulates fetch and activation by answering each on its own thread after the analytics script's
 * answerDelay.
 */
#include "platform/sdk/analytics/RemoteConfig.h"

#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/analytics/AnswerThread.h"

namespace Platform::Sdk {

namespace {
struct ConfigState {
  ConfigInfo info;
  int fetches = 0;
  int activations = 0;
};
ConfigState& state() {
  static ConfigState s;
  return s;
}
}  // namespace

void RemoteConfig::Reset() { state() = ConfigState(); }

// The cache expiration is ignored, so a repeated call fetches again.
void RemoteConfig::FetchAsync(double, std::function<void(TaskState)> onDone) {
  ++state().fetches;
  const AnalyticsScript& script = AnalyticsService::script;
  // The capture copies the script itself, not the reference, which fixes the answer at the time of
  // the call.
  detail::AnswerOnOwnThread(script.answerDelay, [script, onDone = std::move(onDone)] {
    // Info() keeps its earlier values, at first Pending, until the delay ends; it is filled before
    // onDone so the callback can read the result.
    ConfigInfo& info = state().info;
    info.lastFetchStatus = script.fetchStatus;
    info.lastFetchFailureReason = script.failureReason;
    info.throttledEndTime = script.throttledUntil;
    if (onDone) onDone(script.fetchTask);
  });
}

const ConfigInfo& RemoteConfig::Info() { return state().info; }

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
  ++state().activations;
  detail::AnswerOnOwnThread(AnalyticsService::script.answerDelay, [onDone = std::move(onDone)] {
    if (onDone) onDone(true);
  });
}

int RemoteConfig::activateCount() { return state().activations; }

}  // namespace Platform::Sdk
