#pragma once
// The simulated analytics service: the dependency check (answered on its own thread), events and consent types,
// the latest kept in a journal for tests; each event is also written to the log
// ("[Analytics] event_game event_game=init_ad"). Main thread only for the calls.
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/RecentRecords.h"
#include "platform/sdk/analytics/AnalyticsTypes.h"

namespace Platform::Sdk {

class AnalyticsService {
 public:
  static AnalyticsScript script;
  static void Reset();  // script, journal and consent back to a fresh run

  static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);
  static void LogEvent(const std::string& name, const EventParameters& parameters);
  // Throws std::runtime_error when the script says so.
  static void SetConsent(const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent);

  static const RecentRecords<AnalyticsEvent>& events();
  static const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent();
};

}  // namespace Platform::Sdk
