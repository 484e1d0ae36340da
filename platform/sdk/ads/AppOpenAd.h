#pragma once
// An app-open ad of the simulated network (format name "app_open").
#include "platform/sdk/ads/FullScreenAd.h"

namespace Platform::Sdk {

class AppOpenAd : public FullScreenAd {
 public:
  AppOpenAd(std::string unitId, AdOutcome outcome, AdUnitScript script)
      : FullScreenAd("app_open", std::move(unitId), outcome, std::move(script)) {}
  static void Load(const std::string& unitId, const AdRequest&,
                   std::function<void(std::shared_ptr<AppOpenAd>, const AdError*)> callback) {
    LoadFormat<AppOpenAd>("app_open", unitId, std::move(callback));
  }
  void Show() { ShowContent(nullptr); }
};

}  // namespace Platform::Sdk
