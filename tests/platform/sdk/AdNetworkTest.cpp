/*
 * Drives the simulated ad network through loading, showing and closing ads and checks the order
 * and timing of what it reports. AdScript decides the outcome of each load, and the fixture's
 * Seconds moves the clock in frames of 0.1 s, so answers arrive only while frames run. Callbacks
 * append to local lists that the tests compare afterwards. Tests that show ads first turn on
 * main-thread events, which brings the callbacks onto the thread that steps the engine.
 */
#include <thread>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/ads/AdPlaceholder.h"
#include "platform/sdk/ads/InterstitialAd.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/ads/RewardedAd.h"
#include "tests/platform/sdk/SdkFixture.h"

namespace SdkTest {

using namespace Platform::Sdk;

namespace {
// Records each pause message. seen has to be set before the first one arrives, because it is
// dereferenced directly.
struct PauseProbe : Platform::Behaviour {
  std::vector<bool>* seen = nullptr;
  void OnApplicationPause(bool paused) override { seen->push_back(paused); }
};
}  // namespace

TEST_F(SdkFixture, LoadsFollowTheScriptOfTheUnitThenTheFormatAndTheLastOutcomeRepeats) {
  AdScript& script = AdScript::Current();
  // unit-a has no entry of its own and so uses the one for its format; unit-b has its own and does
  // not use up the format's outcomes.
  script.byKey["interstitial"].outcomes = {AdOutcome::NoFill, AdOutcome::Fill};
  script.byKey["unit-b"].outcomes = {AdOutcome::NoFill};
  std::vector<std::string> answers;
  auto load = [&](const std::string& unit) {
    InterstitialAd::Load(unit, AdRequest{}, [&answers, unit](std::shared_ptr<InterstitialAd> ad, const AdError* e) {
      // A load hands over either an ad or an error, so the error is read only when there is no ad.
      answers.push_back(unit + (ad ? " ad" : " " + e->GetMessage()));
      if (ad) ad->Destroy();
    });
  };
  load("unit-a");
  load("unit-b");
  Seconds(0.4f);
  EXPECT_TRUE(answers.empty()) << "loads answer after half a second";
  Seconds(0.2f);
  // unit-a used up NoFill on its first load. These two get Fill, the second because the last
  // outcome repeats once the list has run out.
  load("unit-a");
  load("unit-a");
  Seconds(0.6f);
  EXPECT_EQ(answers, (std::vector<std::string>{"unit-a No fill.", "unit-b No fill.", "unit-a ad", "unit-a ad"}));
  EXPECT_EQ(AdNetwork::liveAds(), 0);
}

TEST_F(SdkFixture, AnswersComeFromAForeignThreadUntilMainThreadEventsAreOn) {
  std::vector<bool> onMain;
  auto load = [&] {
    // The ad arrives as a shared pointer, and destroying it here keeps it from counting as live.
    InterstitialAd::Load("u", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, const AdError*) {
      onMain.push_back(Platform::MainThreadDispatcher::IsMainThread());
      ad->Destroy();
    });
  };
  load();
  Seconds(0.6f);
  MobileAds::RaiseAdEventsOnMainThread(true);
  load();
  Seconds(0.6f);
  EXPECT_EQ(onMain, (std::vector<bool>{false, true}));
}

TEST_F(SdkFixture, ARewardedShowPausesPaysRewardsAndClosesOnItsClock) {
  MobileAds::RaiseAdEventsOnMainThread(true);
  std::vector<bool> pauses;
  Platform::GameObject::Create("probe")->AddComponent<PauseProbe>()->seen = &pauses;
  std::shared_ptr<RewardedAd> ad;
  RewardedAd::Load("r", AdRequest{}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
  Seconds(0.6f);
  ASSERT_TRUE(ad && ad->CanShowAd());
  std::vector<std::string> events;
  ad->OnAdPaid.Add([&](AdValue v) { events.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode); });
  ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
  ad->Show([&](const Reward&) { events.push_back("reward"); });
  // Show uses the ad up at once, before any frame has run.
  EXPECT_FALSE(ad->CanShowAd());
  Seconds(0.1f);
  EXPECT_EQ(AdPlaceholder::shownCount(), 1);
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  // This brings the show to 3.9 s, with the payment reported but no reward yet. The next 0.1 s
  // reaches the reward at 4 s, and one more second reaches the close at 5 s.
  Seconds(3.8f);
  EXPECT_EQ(events, (std::vector<std::string>{"paid 1500 USD"}));
  Seconds(0.1f);
  EXPECT_EQ(events.back(), "reward");
  Seconds(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"paid 1500 USD", "reward", "closed"}));
  // One show gives exactly one pause and one resume.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(AdPlaceholder::shownCount(), 0);
  ad->Destroy();
}

TEST_F(SdkFixture, EarlyCloseAndShowFailureAndDestroyWhileShown) {
  MobileAds::RaiseAdEventsOnMainThread(true);
  // Used in the order of the loads below: ad 0 closes early, ad 1 fails to show, ad 2 would run in
  // full.
  AdScript::Current().defaults.outcomes = {AdOutcome::EarlyClose, AdOutcome::Fail, AdOutcome::Fill};
  std::vector<std::shared_ptr<RewardedAd>> ads;
  for (int i = 0; i < 3; ++i)
    RewardedAd::Load("r", AdRequest{}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ads.push_back(a); });
  Seconds(0.6f);
  ASSERT_EQ(ads.size(), 3u);
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    ads[i]->OnAdFullScreenContentClosed.Add([&events, i] { events.push_back("closed " + std::to_string(i)); });
    ads[i]->OnAdFullScreenContentFailed.Add([&events, i](const AdError&) {
      events.push_back("failed " + std::to_string(i));
    });
    ads[i]->Show([&events, i](const Reward&) { events.push_back("reward " + std::to_string(i)); });
  }
  Seconds(0.5f);
  // Destroyed half a second into its show, ad 2 must report neither reward nor close, and its
  // placeholder must go too.
  ads[2]->Destroy();
  Seconds(6.0f);
  // The failure is reported before the early close although its ad was shown second. No reward
  // appears, since ad 0 closed before earning one.
  EXPECT_EQ(events, (std::vector<std::string>{"failed 1", "closed 0"}));
  EXPECT_EQ(AdPlaceholder::shownCount(), 0);
  EXPECT_EQ(AdNetwork::liveAds(), 2) << "two ads were never destroyed";
}

// The placeholder's close control, pressed as a finger would, ends the show at once: closed, no reward not yet given.
TEST_F(SdkFixture, ThePlaceholdersCloseControlEndsTheShowBeforeItsReward) {
  MobileAds::RaiseAdEventsOnMainThread(true);
  std::shared_ptr<RewardedAd> ad;
  RewardedAd::Load("r", AdRequest{}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
  Seconds(0.6f);
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
  ad->Show([&](const Reward&) { events.push_back("reward"); });
  Seconds(1.0f);
  ASSERT_EQ(AdPlaceholder::shownCount(), 1);
  // Its centre: kCloseInset in from the top-right corner of the 1280 x 720 screen, y up.
  const float middle = AdPlaceholder::kCloseInset + AdPlaceholder::kCloseSize * 0.5f;
  const Platform::Vector2 close{1280.0f - middle, 720.0f - middle};
  auto& input = engine->GetSystem<Platform::InputSystem>();
  input.PressFinger(0, close);
  // The finger stays down for a frame, so press and release fall in different frames.
  Seconds(0.1f);
  input.ReleaseFinger(0, close);
  Seconds(0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_EQ(AdPlaceholder::shownCount(), 0);
  // Runs well past the 4 s reward and 5 s close of a full show, so anything still scheduled would
  // turn up.
  Seconds(6.0f);
  EXPECT_EQ(events, std::vector<std::string>{"closed"}) << "neither the reward nor a second close comes later";
}

TEST_F(SdkFixture, InitialisationAnswersOnceOrThrowsAtOnce) {
  int answers = 0;
  // The sum is 1 only for a single answer that is ready. A second answer would make it 2, and one
  // that is not ready adds 100.
  MobileAds::Initialize([&](const InitializationStatus& s) { answers += s.ready ? 1 : 100; });
  Seconds(0.6f);
  EXPECT_EQ(answers, 1);
  AdScript::Current().init = AdInitMode::Throw;
  // The throw comes from the call itself, with no frame stepped and no callback needed.
  EXPECT_THROW(MobileAds::Initialize(nullptr), std::runtime_error);
}

}  // namespace SdkTest
