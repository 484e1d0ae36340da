/*
 * Runs the ad manager, the consent flow and the simulated ad network in an engine stepped in 0.1 s
 * frames, and checks what is requested, how often and when. A test that needs a certain consent
 * answer, network state or scripted failure sets it before building the managers, then steps the
 * engine. Results are read back from the network's journal, from logged lines and from counts of
 * sent events. Journal entries carry no time here, so the timing tests poll the journal after each
 * frame and stamp new entries with Now().
 */
#include "tests/ads/AdsFixture.h"

namespace AdsTest {

using namespace Platform::Sdk;

// One row of the startup table: the settings for the run, then the window in which the single
// "initialize" entry has to appear.
struct StartCase {
  const char* name;
  bool checkUMP;
  // Goes through ParseMode, whose result is dereferenced unchecked, so a row has to use a spelling
  // the parser knows.
  const char* consent;
  bool forceWifi;
  float networkBackAt;  // < 0: on throughout
  float initFrom;       // the SDK is asked to initialise within [initFrom, initTo]; < 0: never
  float initTo;
};

class StartupModes : public AdsFixture, public ::testing::WithParamInterface<StartCase> {};

// The SDK is started once, by the consent outcome or at once, after the network when the manager's switch asks; the
// launch interstitial is requested as soon as it has started.
TEST_P(StartupModes, InitialisesOnceAndRequestsTheLaunchInterstitial) {
  const StartCase& c = GetParam();
  ConsentInformation::SetMode(*ConsentInformation::ParseMode(c.consent));
  // The network goes off before the managers are built, so they come up offline and only the loop
  // below brings it back.
  if (c.networkBackAt >= 0.0f) Platform::Application::SetNetworkMode(Platform::NetworkMode::Off);
  BuildFirebase();
  BuildConsent();
  auto* ads = BuildAds(c.checkUMP);
  // Set before the first frame of the loop, so the very first update already sees the switch.
  ads->force_wifi_connect = c.forceWifi;

  std::vector<double> inits, launches;
  // Index of the first journal entry not yet looked at. It starts at 0, so an entry written while
  // the managers were being built would count too, stamped with the first frame.
  size_t seen = 0;
  // 80 frames are 8 s, well past the latest window, which ends at 3.55 s. A second initialisation
  // or launch request in that time would show up in the sizes below.
  for (int frame = 0; frame < 80; ++frame) {
    // Repeated 0.1 steps may add up to slightly less than 3.0, and without the tolerance the
    // network would then return a frame late. It is switched before the step, so that frame
    // already runs online.
    if (c.networkBackAt >= 0.0f && Now() >= c.networkBackAt - 1e-6)
      Platform::Application::SetNetworkMode(Platform::NetworkMode::On);
    engine->Step(0.1f);
    const auto& j = AdNetwork::journal();
    for (; seen < j.size(); ++seen) {
      if (j[seen] == "initialize") inits.push_back(Now());
      // Compares the start of the entry only, because a load entry goes on after the unit name.
      if (j[seen].rfind("load interstitial inter-open", 0) == 0) launches.push_back(Now());
    }
  }
  // Rows without a window pass only if the whole run stays silent. They leave here because the
  // checks below index the first entry.
  if (c.initFrom < 0.0f) {
    EXPECT_TRUE(inits.empty());
    EXPECT_EQ(EventCount("init_ad"), 0);
    return;
  }
  // An ASSERT, since the next lines read inits[0].
  ASSERT_EQ(inits.size(), 1u);
  EXPECT_GE(inits[0], c.initFrom - 1e-6);
  EXPECT_LE(inits[0], c.initTo + 1e-6);
  EXPECT_EQ(EventCount("init_ad"), 1);
  ASSERT_EQ(launches.size(), 1u);
  // The request is due half a second after the initialisation, give or take a frame: with
  // "initialize" at 0.1 s it may fall between 0.45 and 0.75 s.
  EXPECT_NEAR(launches[0], inits[0] + 0.5, 0.15) << "the launch interstitial follows the initialisation at once";
}

// A declined form and a form error still start the SDK; a failed update or no answer never does.
// "wifiSwitchOff" is offline until 3.0 s like "wifiWait" but starts at 0.1 s, which shows that the
// switch, not the network state, causes the wait. The last argument turns each row's name into the
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupModes,
    ::testing::Values(StartCase{"direct", false, "notrequired", false, -1, 0.1f, 0.1f},
                      StartCase{"notrequired", true, "notrequired", false, -1, 0.3f, 0.8f},
                      StartCase{"stored", true, "stored", false, -1, 0.3f, 0.8f},
                      StartCase{"formAccept", true, "form-accept", false, -1, 1.3f, 1.9f},
                      StartCase{"formDecline", true, "form-decline", false, -1, 1.3f, 1.9f},
                      StartCase{"formError", true, "form-error", false, -1, 0.6f, 1.2f},
                      StartCase{"updateError", true, "update-error", false, -1, -1, -1},
                      StartCase{"silent", true, "silent", false, -1, -1, -1},
                      StartCase{"wifiWait", false, "notrequired", true, 3.0f, 3.0f, 3.55f},
                      StartCase{"wifiSwitchOff", false, "notrequired", false, 3.0f, 0.1f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// With stored consent the gathering ends at the update: the status is already OBTAINED, the
// continuation runs and the done callback is never heard. The consent journal must hold no entry
// mentioning a form.
TEST_F(AdsFixture, StoredConsentRunsTheContinuationOnceWithoutTheForm) {
  ConsentInformation::SetMode(ConsentMode::Stored);
  LogLines log;
  BuildFirebase();
  BuildConsent();
  BuildAds(true);
  Seconds(3.0f);
  EXPECT_EQ(log.Count("UMP UNKNOWN --> UPDATE"), 1);
  EXPECT_EQ(log.Count(" --> WAIT!"), 1);
  EXPECT_EQ(log.Count("UMP Update OBTAINED -- Consent has already been gathered or not required"), 1);
  EXPECT_EQ(log.Count("ConsentSuccess "), 1) << "driven by the dispatcher and as the nested step, run once";
  EXPECT_EQ(log.Count("OnConsentCallback "), 0);
  for (const auto& line : ConsentInformation::journal()) EXPECT_EQ(line.find("form"), std::string::npos);
}

// Stands in for the manager's continuation. It writes through the pointer when its body runs, so
// the vector has to outlive the routine.
Platform::Routine RecordContinuation(std::vector<std::string>* order) {
  order->push_back("continuation");
  co_return;
}

// After the form closes the done callback hears the answer first; only an accepted form runs the continuation, as
// the gathering's nested step once the status has been logged.
TEST_F(AdsFixture, AClosedFormCallsBackFirstAndAnAcceptedOneThenRunsTheContinuation) {
  struct Case {
    const char* what;
    ConsentMode mode;
    std::vector<std::string> order;
  };
  const Case cases[] = {{"accepted", ConsentMode::FormAccept, {"done true", "UMP OBTAINED", "continuation"}},
                        {"declined", ConsentMode::FormDecline, {"done false", "UMP OBTAINED"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsentInformation::SetMode(c.mode);
    std::vector<std::string> order;
    // The comparison is exact, so longer lines such as "UMP OBTAINED --> LOAD AND SHOW SUCCESS"
    // stay out of the recorded order.
    const auto token = Platform::Log::messageReceived().Add(
        [&order](const std::string& text, const std::string&, Platform::LogType) {
          if (text == "UMP OBTAINED") order.push_back(text);
        });
    Brisq::UMP* consent = BuildConsent();
    engine->Step(0.1f);
    // The continuation is handed over as a function that makes the routine, so nothing is recorded
    // unless the gathering asks for it. Both lambdas refer to this iteration's vector.
    consent->StartRoutine(consent->DOGatherConsent([&order] { return RecordContinuation(&order); },
                                                   [&order](bool value) {
                                                     order.push_back(value ? "done true" : "done false");
                                                   }));
    Seconds(3.0f);
    // The listener holds a reference to `order`, which ends with this iteration, so it must be
    // removed first.
    Platform::Log::messageReceived().Remove(token);
    EXPECT_EQ(order, c.order);
    // Holds after the declined form as well: Initialize() does not tell the two answers apart.
    EXPECT_TRUE(consent->Initialize());
    // The next case builds its own consent object, so this one is destroyed and given a frame to
    // go.
    Platform::Object::Destroy(consent->gameObject());
    engine->Step(0.1f);
  }
}

// Through the ad manager: the accepted form's done callback and the continuation both ask, the SDK starts once.
TEST_F(AdsFixture, AnAcceptedFormStartsTheSdkOnceThroughBothCalls) {
  ConsentInformation::SetMode(ConsentMode::FormAccept);
  LogLines log;
  BuildFirebase();
  BuildConsent();
  BuildAds(true);
  Seconds(4.0f);
  EXPECT_EQ(log.Count("UMP OBTAINED --> LOAD AND SHOW SUCCESS"), 1);
  EXPECT_EQ(log.Count("OnConsentCallback "), 1);
  EXPECT_EQ(log.Count("ConsentSuccess "), 1);
  EXPECT_EQ(EventCount("init_ad"), 1);
  // The journal shows what reached the network, while init_ad shows what the manager reported;
  // both have to say once.
  int initialisations = 0;
  for (const auto& line : AdNetwork::journal()) initialisations += line == "initialize" ? 1 : 0;
  EXPECT_EQ(initialisations, 1);
}

// Silent mode never answers, so the manager's own gathering is still waiting after 0.2 s. The
// second one must stop before it logs CHECKING again, which keeps the count at 1.
TEST_F(AdsFixture, ASecondGatheringWhileOneWaitsIsRefused) {
  ConsentInformation::SetMode(ConsentMode::Silent);
  LogLines log;
  auto* consent = BuildConsent();
  auto* ads = BuildAds(true);
  Seconds(0.2f);
  ads->StartRoutine(consent->DOGatherConsent(nullptr, nullptr));
  EXPECT_EQ(log.Count("UMP UNKNOWN CHECKING"), 1);
}

TEST_F(AdsFixture, AFailingInitialisationWarnsAndTheNextRequestStartsOver) {
  AdScript::Current().init = AdInitMode::Throw;
  LogLines log;
  auto* ads = BuildAds();
  Seconds(0.5f);
  EXPECT_EQ(log.Count("[Ads] Failed to initialize: simulated ad network refused to start"), 1);
  // The failed attempt must not stay marked as running, since the request below has to be able to
  // start a new one.
  EXPECT_FALSE(ads->_initializing);
  AdScript::Current().init = AdInitMode::Ok;
  // No explicit restart: asking for the launch interstitial is enough to initialise, load and show
  // it within 1.5 s.
  ads->LoadInterstitialOpenAd();
  Seconds(1.5f);
  EXPECT_TRUE(ads->_initialize);
  EXPECT_TRUE(ads->IsInterstitialOpenShowed()) << "the launch interstitial shows as soon as it has loaded";
}

TEST_F(AdsFixture, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
  auto* first = BuildAds();
  Seconds(1.0f);
  Platform::GameObject* second = Platform::GameObject::Create("GameAds2");
  second->AddComponent<Ombrel::Controller::GameAds>();
  Seconds(0.2f);
  EXPECT_EQ(Ombrel::Controller::GameAds::Get(), first);
  EXPECT_TRUE(first->_initialize);
  // The whole game object has to be gone, not just the extra component.
  EXPECT_EQ(Platform::GameObject::Find("GameAds2"), nullptr);
}

// The parameter is the value of _alwayLoadReward.
class PreloadTest : public AdsFixture, public ::testing::WithParamInterface<bool> {};

// The full-screen formats go through the ad network, the native interstitial through its overlay plugin; both kinds
// of request are read from their own journal and merged in time order.
TEST_P(PreloadTest, RequestsEachFormatOnItsSecond) {
  auto* ads = BuildStarted();
  ads->_adInterForceNativeId = "native-full";
  ads->_alwayLoadReward = GetParam();
  const double start = Now();
  ads->LoadAdsInGame();
  std::vector<std::pair<std::string, double>> loads;
  // Skips what the startup already wrote, so only loads caused by LoadAdsInGame() are counted.
  size_t seen = AdNetwork::journal().size();
  std::shared_ptr<OverlayPlugin> native;
  for (int frame = 0; frame < 60; ++frame) {
    engine->Step(0.1f);
    const auto& j = AdNetwork::journal();
    for (; seen < j.size(); ++seen)
      if (j[seen].rfind("load ", 0) == 0) loads.emplace_back(j[seen].substr(0, j[seen].find(" -> ")), Now() - start);
    // The plugin has no entry in the network's journal, so a request is recognised by a new object
    // appearing for the unit since the last frame.
    std::shared_ptr<OverlayPlugin> latest = OverlayPlugin::Latest("native-full");
    if (latest && latest != native) loads.emplace_back("load native native-full", Now() - start);
    native = latest;
  }
  std::vector<std::pair<std::string, double>> expected{{"load app_open open", 2.0},
                                                       {"load interstitial inter-force", 3.0},
                                                       {"load native native-full", 4.0}};
  // The fourth request, at 5 s, depends on the switch; the loop runs to 6 s, so an unwanted one
  // would be caught.
  if (GetParam()) expected.emplace_back("load rewarded reward", 5.0);
  std::string all;
  for (const auto& [what, at] : loads) all += what + " at " + std::to_string(at) + "; ";
  ASSERT_EQ(loads.size(), expected.size()) << all;
  for (size_t i = 0; i < loads.size(); ++i) {
    EXPECT_EQ(loads[i].first, expected[i].first);
    // Times are known to one 0.1 s frame; the extra 0.01 covers rounding.
    EXPECT_NEAR(loads[i].second, expected[i].second, 0.11) << loads[i].first;
  }
  ASSERT_NE(native, nullptr);
  // Preloading only loads: a "show" here would mean the overlay had opened by itself.
  EXPECT_EQ(native->calls(), std::vector<std::string>{"load"});
  // Expected in both variants, so the event is sent even when no rewarded ad is requested.
  EXPECT_EQ(EventCount("preload_reward_ad"), 1);
}

INSTANTIATE_TEST_SUITE_P(AlwaysLoadReward, PreloadTest, ::testing::Bool());

// The second call changes nothing but must still raise the hook, so listeners have to cope with
// repeats.
TEST_F(AdsFixture, SetHasNoAdsRaisesTheHookEachTimeAndStopsTheFormats) {
  auto* ads = BuildStarted();
  int raised = 0;
  ads->OnHasNoAdsChanged.Add([&] { ++raised; });
  ads->SetHasNoAds();
  ads->SetHasNoAds();
  EXPECT_EQ(raised, 2);
  // Taken after the switch, so the comparison covers just the two requests that follow.
  size_t before = AdNetwork::journal().size();
  ads->LoadInterstitialForceAd();
  ads->LoadAppOpenAd();
  Seconds(1.0f);
  EXPECT_EQ(AdNetwork::journal().size(), before);
}

}  // namespace AdsTest
