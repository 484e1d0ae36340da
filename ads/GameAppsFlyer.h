#pragma once
// The attribution wrapper: starts the attribution service at its first frame and reports the revenue of every paid
// impression (SendAdRevenue, static, usable from anywhere). The developer key and the application id are settings
// given with the scene (content/ads.json); the key is handed to the service and to nothing else: no log line, no
// report and no debug output carries it. Conversion answers arrive on the service's thread and only go to the
// service's own logging. Main thread only, apart from those answers.
#include <atomic>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/sdk/attribution/AttributionTypes.h"

namespace Ombrel::Controller {

class GameAppsFlyer : public Platform::Behaviour, public Platform::Sdk::IAttributionConversionData {
 public:
  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = false;
  std::atomic<bool> _initialized{false};
  static constexpr float microvalue = 1000000.0f;

  static void SendAdRevenue(const std::string& ad_unit, const std::string& ad_type, double revenue,
                            const std::string& currency);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  void Start() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

}  // namespace Ombrel::Controller
