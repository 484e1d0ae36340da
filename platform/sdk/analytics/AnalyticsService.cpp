/*
 * Plays the analytics platform from a public static script and keeps what the game sends it.
 * Events and consent live in function-local statics that the accessors hand out by reference. The
 * dependency check is the one call answered later; events and consent take effect at once.
 */
#include "platform/sdk/analytics/AnalyticsService.h"

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/sdk/analytics/AnswerThread.h"

namespace Platform::Sdk {

namespace {
RecentRecords<AnalyticsEvent>& eventLog() {
  static RecentRecords<AnalyticsEvent> e;
  return e;
}
std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consentLog() {
  static std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>> c;
  return c;
}
}  // namespace

AnalyticsScript AnalyticsService::script;

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

// Clears the logs in place, so references from events() and consent() stay valid and see them
// empty.
void AnalyticsService::Reset() {
  script = AnalyticsScript();
  eventLog().clear();
  consentLog().clear();
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
  // Read at the call, so a script changed during the delay affects the next check, not this one.
  DependencyStatus status = script.dependencies;
  // onDone runs on a std::thread, where an escaping exception would terminate the program.
  detail::AnswerOnOwnThread(script.answerDelay, [status, onDone = std::move(onDone)] {
    if (onDone) onDone(status);
  });
}

void AnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  eventLog().push_back({name, parameters});
  std::string line = "[Analytics] " + name;
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  Log::Info(line);
}

void AnalyticsService::SetConsent(
    const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent) {
  // Thrown before the assignment, so a refused call leaves the earlier consent as it was.
  if (script.consentThrows) throw std::runtime_error("simulated consent settings refused");
  // Replaces the whole list: a type left out of this call is no longer recorded.
  consentLog() = consent;
}

const RecentRecords<AnalyticsEvent>& AnalyticsService::events() { return eventLog(); }
const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& AnalyticsService::consent() {
  return consentLog();
}

}  // namespace Platform::Sdk
