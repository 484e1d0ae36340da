/*
 * Connects the game to the attribution service: it starts the service with itself as receiver,
 * passes the receiver's answers to the service's log and turns paid ad impressions into revenue
 * reports. Reporting is static and uses no instance state.
 */
#include "ads/GameAppsFlyer.h"

#include <charconv>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/sdk/attribution/AttributionService.h"

namespace Ombrel::Controller {

using namespace Platform;
using namespace Platform::Sdk;

namespace {
// The shortest text that reads back as the same number (1.5, 0.0015, 0).
std::string NumberText(double value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the string is built from the range up to end. 0.0015
  // stays "0.0015", where to_string would give "0.001500".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
}  // namespace

void GameAppsFlyer::Start() {
  AttributionService::SetIsDebug(isDebug);
  // The service gets this object as its receiver before it is started, so answers have somewhere
  // to go.
  AttributionService::InitSDK(devKey, appID, this);
  AttributionService::StartSDK();
  started_ = true;
}

void GameAppsFlyer::OnDestroy() {
  // The service was given a plain pointer to this object, so it must be withdrawn before the
  // object goes. Without a Start nothing was registered.
  if (started_) AttributionService::SetReceiver(nullptr);
}

void GameAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
  AttributionService::Log("didReceiveConversionData", conversionData);
  // Atomic because this runs on the service's thread.
  _initialized = true;
}

void GameAppsFlyer::onConversionDataFail(const std::string& error) {
  AttributionService::Log("didReceiveConversionDataWithError", error);
}

void GameAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
  AttributionService::Log("onAppOpenAttribution", attributionData);
}

void GameAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
  AttributionService::Log("onAppOpenAttributionFailure", error);
}

void GameAppsFlyer::SendAdRevenue(const std::string& ad_unit, const std::string& ad_type, double revenue,
                                  const std::string& currency) {
  std::string country = Application::regionCode();
  std::vector<std::pair<std::string, std::string>> parameters{
      {"country", country}, {"ad_unit", ad_unit}, {"ad_type", ad_type}, {"placement", "place"}};
  AdRevenueData data;
  data.monetizationNetwork = "admob";
  data.mediationNetwork = MediationNetwork::GoogleAdMob;
  data.currencyIso4217Code = currency;
  // Revenue arrives in millionths of the currency unit: 1500 becomes 0.0015. Passing an amount
  // already in whole units would report it a million times too small.
  data.eventRevenue = revenue / static_cast<double>(microvalue);
  AttributionService::LogAdRevenue(data, parameters);
  Log::Info("[Attribution] Logged Ad Revenue: " + NumberText(data.eventRevenue) + " " +
            Platform::LogText::Escape(currency) + ", type: " + ad_type + ", unit: " + ad_unit);
}

}  // namespace Ombrel::Controller
