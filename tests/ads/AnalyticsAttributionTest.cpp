/*
 * Drives the analytics, crash-report and ad-revenue wrappers and checks what reaches the platform
 * services, whose static objects record events, consent, reports and revenues. A test usually
 * prepares the scripted service and a LogLines collector, builds the wrapper, lets simulated time
 * pass with Seconds, and then reads the records. The order matters because start-up takes frames:
 * a script set or a collector made after BuildFirebase could miss part of it. Revenue is checked
 * both through direct calls and through the ads manager, whose shown ads pay by themselves.
 */
#include <thread>

#include "ads/GameAppsFlyer.h"
#include "tests/ads/AdsFixture.h"

namespace AdsTest {

using namespace Platform::Sdk;
using Ombrel::Controller::GameAppsFlyer;
using Ombrel::Controller::GameFirebase;

// Covers both early states: no wrapper at all, and a wrapper that exists but has not yet run a
// frame. Both calls must warn, hence the count of 2.
TEST_F(AdsFixture, EventsBeforeTheServiceStartsAreDroppedWithAWarning) {
  LogLines log;
  GameFirebase::SendEventGame("low_memory");
  BuildFirebase();
  GameFirebase::SendEventGame("low_memory");
  EXPECT_EQ(log.Count("Analytics is not initialized yet"), 2);
  Seconds(0.5f);
  GameFirebase::SendEventGame("low_memory");
  // One event, not three: the two early ones are dropped for good, not queued and sent once the
  // service is up.
  ASSERT_EQ(AnalyticsService::events().size(), 1u);
  EXPECT_EQ(AnalyticsService::events()[0].name, "event_game");
}

// The replacement works on plain text, not on numbers. Taking ".0" out of "1.05" leaves "15", and
// "1.00" becomes "10", the same text as "10.0" gives. "2.50" holds no ".0" and passes unchanged.
TEST_F(AdsFixture, ContentTextsLoseEveryPointZeroAndOddArraysSendNothing) {
  BuildFirebase();
  Seconds(0.5f);
  const std::vector<std::pair<std::string, std::string>> table{
      {"1.05", "15"}, {"10.0", "10"}, {"1.00", "10"}, {"0.01", "01"}, {"2.50", "2.50"}, {"init_ad", "init_ad"}};
  for (const auto& [sent, expected] : table) GameFirebase::SendEventGame(sent);
  // Sent last, so that an event made from this three-element array would show up as one too many
  // in the size check below.
  GameFirebase::SendEvent("event_game", {"a", "b", "c"});
  ASSERT_EQ(AnalyticsService::events().size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& params = AnalyticsService::events()[i].parameters;
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].first, "event_game");
    EXPECT_EQ(params[0].second, table[i].second) << table[i].first;
  }
}

TEST_F(AdsFixture, StartGrantsTheFourConsentTypesInOrderAndActivatesTheFetch) {
  LogLines log;
  BuildFirebase();
  Seconds(1.0f);
  using T = AnalyticsConsentType;
  // Comparing whole vectors of pairs checks the order of the grants as well as their values.
  std::vector<std::pair<T, AnalyticsConsentStatus>> want{{T::AnalyticsStorage, AnalyticsConsentStatus::Granted},
                                                        {T::AdPersonalization, AnalyticsConsentStatus::Granted},
                                                        {T::AdUserData, AnalyticsConsentStatus::Granted},
                                                        {T::AdStorage, AnalyticsConsentStatus::Granted}};
  EXPECT_EQ(AnalyticsService::consent(), want);
  EXPECT_TRUE(CrashReporter::reportUncaughtExceptionsAsFatal());
  EXPECT_EQ(log.Count("Load remote config"), 1);
  EXPECT_EQ(log.Count("Fetch completed successfully!"), 1);
  EXPECT_EQ(RemoteConfig::activateCount(), 1);
}

// Both messages are expected from a single start, so logging one outcome must not hide the other,
// and the fetched values must not be activated.
TEST_F(AdsFixture, FetchOutcomesAreOnlyLogged) {
  // The script has to be in place before BuildFirebase, because the fetch runs as part of
  // start-up.
  AnalyticsService::script.fetchTask = TaskState::Faulted;
  AnalyticsService::script.fetchStatus = LastFetchStatus::Failure;
  AnalyticsService::script.failureReason = FetchFailureReason::Throttled;
  LogLines log;
  BuildFirebase();
  Seconds(1.0f);
  EXPECT_EQ(log.Count("Fetch encountered an error."), 1);
  EXPECT_EQ(log.Count("Fetch throttled until 2026-12-31 23:59:59"), 1);
  EXPECT_EQ(RemoteConfig::activateCount(), 0);
}

TEST_F(AdsFixture, UnavailableDependenciesLeaveTheServiceOffForTheRun) {
  AnalyticsService::script.dependencies = DependencyStatus::UnavailableMissing;
  LogLines log;
  BuildFirebase();
  Seconds(1.0f);
  EXPECT_EQ(log.Count("Could not resolve all analytics dependencies: UnavailableMissing"), 1);
  // A full second has passed, twice what a normal start is given elsewhere, so the event is
  // dropped because of the failed dependency check and not because start-up is still running.
  GameFirebase::SendEventGame("init_ad");
  EXPECT_TRUE(AnalyticsService::events().empty());
}

// Errors and exceptions logged on the main thread become non-fatal reports; warnings, information lines and lines
// from other threads do not.
TEST_F(AdsFixture, OnlyMainThreadErrorLinesReachTheCrashReporter) {
  BuildFirebase();
  Seconds(0.5f);
  // Clears whatever start-up may have reported, so the count of two below belongs to the lines
  // written here.
  CrashReporter::Reset();
  Platform::Log::Write(Platform::LogType::Error, "boom", "at Frame()");
  Platform::Log::Exception(std::string("thrown"));
  Platform::Log::Warning("careful");
  Platform::Log::Info("fine");
  // Joining at once means the worker's line has been written before the reports are counted;
  // without it the check could pass too early.
  std::thread([] { Platform::Log::Error("from a worker"); }).join();
  ASSERT_EQ(CrashReporter::reports().size(), 2u);
  EXPECT_EQ(CrashReporter::reports()[0], "boom\nat Frame()");
  // rfind with position 0 is a prefix test. Only the message and the line break are fixed, since
  // no stack text was passed in for the exception.
  EXPECT_EQ(CrashReporter::reports()[1].rfind("thrown\n", 0), 0u);
}

TEST_F(AdsFixture, ASecondAnalyticsWrapperDestroysItsOwnObject) {
  auto* first = BuildFirebase();
  Seconds(0.5f);
  Platform::GameObject* second = Platform::GameObject::Create("GameFirebase2");
  second->AddComponent<GameFirebase>();
  // The lookup by name comes after some frames, so that the destruction of the second object has
  // time to take effect.
  Seconds(0.2f);
  EXPECT_EQ(GameFirebase::Get(), first);
  EXPECT_EQ(Platform::GameObject::Find("GameFirebase2"), nullptr);
}

// Amounts come in as millionths of a currency unit: 1500000.0 is reported as 1.5.
TEST_F(AdsFixture, RevenueIsReportedInCurrencyUnitsWithItsFourParameters) {
  Platform::Application::SetRegionCode("DE");
  LogLines log;
  GameAppsFlyer::SendAdRevenue("unit-1", "InterForce", 1500000.0, "EUR");
  // A zero amount is still reported and not filtered out, so two revenues are expected.
  GameAppsFlyer::SendAdRevenue("unit-2", "Banner", 0.0, "USD");
  ASSERT_EQ(AttributionService::revenues().size(), 2u);
  const AdRevenueReport& r = AttributionService::revenues()[0];
  EXPECT_DOUBLE_EQ(r.data.eventRevenue, 1.5);
  EXPECT_EQ(r.data.currencyIso4217Code, "EUR");
  EXPECT_EQ(r.data.monetizationNetwork, "admob");
  EXPECT_EQ(r.data.mediationNetwork, MediationNetwork::GoogleAdMob);
  // The order is part of the check, and other tests depend on it: they read the ad unit at index 1
  // and the ad type at index 2.
  std::vector<std::pair<std::string, std::string>> params{
      {"country", "DE"}, {"ad_unit", "unit-1"}, {"ad_type", "InterForce"}, {"placement", "place"}};
  EXPECT_EQ(r.parameters, params);
  EXPECT_DOUBLE_EQ(AttributionService::revenues()[1].data.eventRevenue, 0.0);
  EXPECT_EQ(log.Count("[Attribution] Logged Ad Revenue: 1.5 EUR, type: InterForce, unit: unit-1"), 1);
  Platform::Application::SetRegionCode("US");
}

TEST_F(AdsFixture, TheDeveloperKeyIsNeverLoggedEvenWithDebugLogging) {
  LogLines log;
  auto* flyer = Platform::GameObject::Create("GameAppsFlyer")->AddComponent<GameAppsFlyer>();
  // The fields are filled after AddComponent but before the first frame, and the checks below show
  // that the service was started with them.
  flyer->devKey = "k3y-that-must-not-leak";
  flyer->appID = "id.hoardmania";
  flyer->isDebug = true;
  Seconds(1.0f);
  EXPECT_TRUE(AttributionService::started());
  EXPECT_TRUE(AttributionService::hasDevKey());
  EXPECT_TRUE(flyer->_initialized);
  // Proves that conversion output really was logged; otherwise the search for the key could pass
  // simply because nothing was written.
  EXPECT_GT(log.Count("didReceiveConversionData"), 0);
  // Only the beginning of the key is searched for, so a line holding a shortened key fails too.
  // The service's own journal gets the same search.
  for (const auto& [text, type] : log.lines) EXPECT_EQ(text.find("k3y-that"), std::string::npos) << text;
  for (const auto& line : AttributionService::journal()) EXPECT_EQ(line.find("k3y-that"), std::string::npos);
}

TEST_F(AdsFixture, EveryPaidImpressionOfAFullScreenAdIsReported) {
  auto* ads = BuildStarted();
  // The launch interstitial is shown during BuildStarted, so the list already has one entry and
  // the timed ad's revenue lands at index 1.
  ASSERT_EQ(AttributionService::revenues().size(), 1u) << "the launch interstitial paid once";
  EXPECT_EQ(AttributionService::revenues()[0].parameters[2].second, "InterOpen");
  EXPECT_EQ(AttributionService::revenues()[0].parameters[1].second, "inter-open");
  ads->LoadInterstitialForceAd();
  Seconds(0.6f);
  ads->ShowInterstitialForceAd();
  Seconds(0.2f);
  ASSERT_EQ(AttributionService::revenues().size(), 2u);
  EXPECT_EQ(AttributionService::revenues()[1].parameters[2].second, "InterForce");
  EXPECT_DOUBLE_EQ(AttributionService::revenues()[1].data.eventRevenue, 0.0015);
}

}  // namespace AdsTest
