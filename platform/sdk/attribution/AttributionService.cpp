/*
 * Plays the attribution service: calls are noted in a journal, and starting it schedules the
 * conversion answers. The settings, the receiver and the records share one static state, while the
 * script is public and separate. InitSDK or SetReceiver has to supply a receiver before the answer
 * delay ends, or the answers are dropped.
 */
#include "platform/sdk/attribution/AttributionService.h"

#include <thread>

#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"

namespace Platform::Sdk {

namespace {

struct AttributionState {
  bool debug = false;
  bool started = false;
  std::string devKey;
  std::string appId;
  IAttributionConversionData* receiver = nullptr;
  RecentRecords<AdRevenueReport> revenues;
  RecentRecords<std::string> journal;
};

AttributionState& state() {
  static AttributionState s;
  return s;
}

// The script is taken by value because the coroutine outlives the call to StartSDK and needs its
// own copy after the delay.
AsyncTask AnswerConversion(AttributionScript script) {
  co_await Async::Delay(script.answerDelay);
  std::thread worker([script] {
    // Looked up after the delay, not at the start, so SetReceiver(nullptr) during the wait stops
    // the callbacks.
    IAttributionConversionData* receiver = state().receiver;
    if (receiver == nullptr) return;
    if (script.conversionSucceeds)
      receiver->onConversionDataSuccess(script.conversionData);
    else
      receiver->onConversionDataFail(script.conversionError);
    if (script.appOpenAttribution) receiver->onAppOpenAttribution("{\"link\":\"simulated\"}");
  });
  // Waiting here means the receiver's callbacks have finished before the coroutine ends.
  worker.join();
}

}  // namespace

AttributionScript AttributionService::script;

void AttributionService::Reset() {
  script = AttributionScript();
  // Drops the receiver too, so an answer still waiting from before finds none, unless a new one is
  // set in time.
  state() = AttributionState();
}

void AttributionService::SetIsDebug(bool on) { state().debug = on; }
bool AttributionService::isDebug() { return state().debug; }

void AttributionService::InitSDK(const std::string& devKey, const std::string& appId,
                                 IAttributionConversionData* receiver) {
  AttributionState& s = state();
  s.devKey = devKey;
  s.appId = appId;
  // A plain pointer that is not owned here: the receiver's owner must clear it through SetReceiver
  // before destroying the object.
  s.receiver = receiver;
  s.journal.push_back("init app " + appId + (devKey.empty() ? " without a key" : " with a key"));
}

void AttributionService::SetReceiver(IAttributionConversionData* receiver) { state().receiver = receiver; }

void AttributionService::StartSDK() {
  state().started = true;
  state().journal.push_back("start");
  AnswerConversion(script);
}

bool AttributionService::started() { return state().started; }
bool AttributionService::hasDevKey() { return !state().devKey.empty(); }
const std::string& AttributionService::appId() { return state().appId; }

void AttributionService::LogAdRevenue(const AdRevenueData& data,
                                      const std::vector<std::pair<std::string, std::string>>& params) {
  state().revenues.push_back({data, params});
  // std::to_string writes six decimals, so 0.0015 in USD is journalled as "revenue USD 0.001500";
  // the report above keeps the exact double.
  state().journal.push_back("revenue " + data.currencyIso4217Code + " " + std::to_string(data.eventRevenue));
}

void AttributionService::Log(const std::string& method, const std::string& text) {
  // Journalled whether or not debug is on; the flag affects only the printed line.
  state().journal.push_back(method + " " + text);
  if (state().debug) Platform::Log::Info("[Attribution] " + method + ": " + text);
}

const RecentRecords<AdRevenueReport>& AttributionService::revenues() { return state().revenues; }
const RecentRecords<std::string>& AttributionService::journal() { return state().journal; }

}  // namespace Platform::Sdk
