#pragma once
// The simulated attribution service. Init keeps the developer key to itself: nothing it logs or records shows it
// (the journal says only whether one was given). After Start, the conversion answers of the script reach the
// receiver on the service's own thread, joined at once; a receiver that went away before is not called
// (SetReceiver(nullptr)). The service's own log (Log) prints only with debug logging on. Main thread only for calls.
#include <string>
#include <vector>

#include "platform/engine/RecentRecords.h"
#include "platform/sdk/attribution/AttributionTypes.h"

namespace Platform::Sdk {

class AttributionService {
 public:
  static AttributionScript script;
  static void Reset();

  static void SetIsDebug(bool on);
  static bool isDebug();
  static void InitSDK(const std::string& devKey, const std::string& appId, IAttributionConversionData* receiver);
  static void SetReceiver(IAttributionConversionData* receiver);
  static void StartSDK();
  static bool started();
  static bool hasDevKey();
  static const std::string& appId();
  static void LogAdRevenue(const AdRevenueData& data, const std::vector<std::pair<std::string, std::string>>& params);
  // The service's own logging of a callback: method name and text.
  static void Log(const std::string& method, const std::string& text);

  // The latest reports and calls, oldest first.
  static const RecentRecords<AdRevenueReport>& revenues();
  static const RecentRecords<std::string>& journal();
};

}  // namespace Platform::Sdk
