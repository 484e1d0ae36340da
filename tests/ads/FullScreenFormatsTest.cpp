/*
 * Runs the full-screen ad formats (timed interstitial, app-open and rewarded) against a scripted
 * ad network on a simulated clock. A test brings the manager up with BuildStarted, sets outcomes
 * by ad key, asks for loads or shows, and compares the times at which requests appear in the
 * network's journal. TimesOf itself moves the clock, so a request made before it is called is not
 * in its result. Callbacks, events and the number of live ads show whether each ad was answered
 * for and released.
 */
#include "tests/ads/AdsFixture.h"

namespace AdsTest {

using namespace Platform::Sdk;
using Ombrel::Controller::Ads_type;

namespace {
// Builds a load script from letters: F is a load without fill and every other letter is a fill, so
// the S in "FFSF" is only for the reader. A script shorter than the number of loads is fine; the
// single "F" below makes all the loads fail.
std::vector<AdOutcome> Outcomes(const std::string& letters) {
  std::vector<AdOutcome> out;
  for (char c : letters) out.push_back(c == 'F' ? AdOutcome::NoFill : AdOutcome::Fill);
  return out;
}
// Compares times with a tolerance of just over a tenth of a second. The ASSERT on the size leaves
// only this helper, so the calling test goes on after a mismatch; the message then lists all the
// times that were seen.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
  std::string all;
  for (double g : got) all += std::to_string(g) + " ";
  ASSERT_EQ(got.size(), want.size()) << all;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.11) << "request " << i;
}
}  // namespace

// Failures 1-3 reload at once, the fourth waits 20 s and resets the count; a success does not reset it, so after
// F F S the next failure reloads at once and the one after waits.
TEST_F(AdsFixture, TimedInterstitialRetriesByItsCount) {
  auto* ads = BuildStarted();
  AdScript::Current().byKey["inter-force"].outcomes = Outcomes("F");
  double t = Now();
  ads->LoadInterstitialForceAd();
  std::vector<double> loads = TimesOf("load interstitial inter-force", 44.2f);
  // Each load takes 0.5 s to fail. The request at t is made before TimesOf and is not listed; its
  // failure brings the one at 0.5, then 1.0 and 1.5 follow. The fourth failure, at 2.0, waits 20
  // s, which gives 22.0. The same pattern then repeats: the next fourth failure, at 24.0, leads to
  // 44.0.
  ExpectTimes(loads, {t + 0.5, t + 1.0, t + 1.5, t + 22.0, t + 22.5, t + 23.0, t + 23.5, t + 44.0});
  // The extra 1 is the direct call above, which sends its event but falls outside the recorded
  // times.
  EXPECT_EQ(EventCount("load_inter_force"), 1 + static_cast<int>(loads.size()));
}

TEST_F(AdsFixture, TimedInterstitialAfterTwoFailuresAndASuccess) {
  auto* ads = BuildStarted();
  AdScript::Current().byKey["inter-force"].outcomes = Outcomes("FFSF");
  ads->LoadInterstitialForceAd();
  // Covers three loads of 0.5 s each: two failures, then the fill at 1.5 s.
  Seconds(1.6f);
  ASSERT_TRUE(ads->IsInterstitialForceAvailable());
  EXPECT_EQ(EventCount("load_inter_force_success"), 1);
  ads->ShowInterstitialForceAd();
  double shown = Now();
  std::vector<double> loads = TimesOf("load interstitial inter-force", 41.2f);
  // closed at +5, reloaded 15 s later (F, count 3: at once), then F (count 4: 20 s)
  ExpectTimes(loads, {shown + 20.0, shown + 20.5, shown + 41.0});
}

TEST_F(AdsFixture, TimedInterstitialShowFailureReleasesAndReloadsAfterFifteenSeconds) {
  auto* ads = BuildStarted();
  // Fail means that the ad loads but cannot be shown, unlike NoFill, which fails the load. The
  // second load gives a normal ad.
  AdScript::Current().byKey["inter-force"].outcomes = {AdOutcome::Fail, AdOutcome::Fill};
  int showed = 0;
  ads->OnAdsShowed.Add([&](Ads_type t) { showed += t == Ads_type::Inters ? 1 : 0; });
  ads->LoadInterstitialForceAd();
  Seconds(0.6f);
  ads->ShowInterstitialForceAd();
  double shown = Now();
  // The window reaches past the reload at 15.1 s plus its 0.5 s of loading, so that the fresh ad
  // exists when the live ads are counted.
  std::vector<double> loads = TimesOf("load interstitial inter-force", 16.0f);
  ExpectTimes(loads, {shown + 15.1});
  // The event is raised although nothing got onto the screen, so listeners hear of a failed show
  // as well.
  EXPECT_EQ(showed, 1);
  EXPECT_EQ(AdNetwork::liveAds(), 1) << "only the fresh ad is alive";
}

// No time passes between the two shows, so the load started by the first is still running at the
// second. Each show still raises the event and logs the warning.
TEST_F(AdsFixture, TimedInterstitialNotReadyLoadsRaisesAndWarns) {
  auto* ads = BuildStarted();
  LogLines log;
  int showed = 0;
  ads->OnAdsShowed.Add([&](Ads_type) { ++showed; });
  ads->ShowInterstitialForceAd();
  ads->ShowInterstitialForceAd();
  EXPECT_EQ(showed, 2);
  EXPECT_EQ(log.Count("Interstitial ad is not ready yet."), 2);
  EXPECT_EQ(EventCount("load_inter_force"), 1) << "the second request finds the load running";
}

// One return to the app. The ad shows only if it is held, has not expired by the device clock, the
// return comes late enough after the start, and no other ad was just shown.
struct AppOpenCase {
  const char* name;
  float returnAt;       // real seconds since start when the app comes back
  double clockJump;     // the device clock moves forward by this before the return
  // Sets the manager's flag directly instead of showing a timed interstitial first.
  bool afterInterstitial;
  bool shown;
};

class AppOpenReturn : public AdsFixture, public ::testing::WithParamInterface<AppOpenCase> {};

TEST_P(AppOpenReturn, ShowsOnlyWhenHeldFreshLateAndNotRightAfterATimedAd) {
  const AppOpenCase& c = GetParam();
  auto* ads = BuildStarted();
  ads->LoadAppOpenAd();
  Seconds(1.0f);
  ASSERT_TRUE(ads->IsOpenAdAvailable() || c.clockJump > 0);
  if (c.afterInterstitial) ads->_justShowOtherAd = true;
  // returnAt counts from the start of the run, so the time already spent on start-up and loading
  // is taken off.
  Seconds(c.returnAt - static_cast<float>(Now()));
  // Moves only the device clock, after the frames have been stepped. The ad becomes more than four
  // hours old while the run itself is still 31 s long, which keeps expiry apart from the minimum
  // time.
  Platform::LocalDateTime::Advance(c.clockJump);
  engine->SendApplicationPause(true);
  engine->SendApplicationPause(false);
  std::vector<double> shows = TimesOf("show app_open", 1.0f);
  EXPECT_EQ(shows.size(), c.shown ? 1u : 0u);
  if (c.shown) {
    // TimesOf has stepped 1.0 s past the return, so a show 0.2 s after it reads 0.2 - 1.0 = -0.8
    // against the present time.
    EXPECT_NEAR(shows[0] - Now(), -0.8, 0.11) << "shown 0.2 s after the return";
  }
  if (c.afterInterstitial) {
    // The skipped return uses up the flag, so it holds back one return and no more.
    EXPECT_FALSE(ads->_justShowOtherAd);
  }
}

// The row at 31 s is the only one that shows; each other row differs from it in a single
// condition, so a failing row points to the rule that broke. 29 s and 31 s lie on either side of
// the time limit.
INSTANTIATE_TEST_SUITE_P(Table, AppOpenReturn,
                         ::testing::Values(AppOpenCase{"at29s", 29.0f, 0, false, false},
                                           AppOpenCase{"at31s", 31.0f, 0, false, true},
                                           AppOpenCase{"expired4h1m", 31.0f, 4 * 3600 + 60, false, false},
                                           AppOpenCase{"afterInterstitial", 31.0f, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TheReturnAfterTheSkippedOneMayShowTheAppOpenAd) {
  auto* ads = BuildStarted();
  ads->LoadAppOpenAd();
  ads->_justShowOtherAd = true;
  // Comes on top of the time BuildStarted has used; together they must get past the limit that the
  // 29 s row above falls short of.
  Seconds(25.0f);
  // Both returns come in the same frame. The first only clears the flag, so the single show must
  // come from the second.
  engine->SendApplicationPause(false);
  engine->SendApplicationPause(false);
  EXPECT_EQ(TimesOf("show app_open", 1.0f).size(), 1u);
}

TEST_F(AdsFixture, AnAppOpenCloseReloadsAndAnswersTheCallback) {
  auto* ads = BuildStarted();
  ads->LoadAppOpenAd();
  Seconds(1.0f);
  std::vector<bool> answers, showHide;
  ads->onAppOpenShowHide.Add([&](bool on) { showHide.push_back(on); });
  ads->ShowAppOpenAd([&](bool ok) { answers.push_back(ok); });
  // Long enough for the ad to be shown and closed and for its replacement to load, so the one live
  // ad counted below is the new one.
  std::vector<double> loads = TimesOf("load app_open", 6.0f);
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(showHide, (std::vector<bool>{true, false}));
  EXPECT_EQ(AdNetwork::liveAds(), 1);
  ads->SetHasNoAds();
  ads->ShowAppOpenAd([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers.size(), 1u) << "ads off: no answer, no hook";
  EXPECT_EQ(showHide.size(), 2u);
}

// ---- the rewarded-ad entry point ----

struct RewardCase {
  const char* name;
  bool creative;
  bool preload;
  bool adEnable;
  bool online;
  AdOutcome outcome;
  const char* answers;  // what the callback got, in order: "t", "f", "" (never)
  int loadsAfter;       // rewarded loads requested by the press
};

class RewardAnswers : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

// The callback adds a letter for each answer, so a double answer would read "tt" and a missing one
// stays empty.
TEST_P(RewardAnswers, AnswerInTheDocumentedOrder) {
  const RewardCase& c = GetParam();
  data->creative_mode = c.creative;
  auto* ads = BuildStarted();
  auto* scheduler = BuildScheduler();
  AdScript::Current().byKey["reward"].outcomes = {c.outcome};
  if (c.preload) {
    ads->LoadRewardItemAd();
    Seconds(0.6f);
  }
  // Ads or the network are switched off only after the preload, so those rows have an ad in hand
  // and test the press alone.
  ads->_adEnable = c.adEnable;
  if (!c.online) Platform::Application::SetNetworkMode(Platform::NetworkMode::Off);
  // Marks the end of the journal before the press, so that the preload is not counted among the
  // press's loads.
  size_t before = AdNetwork::journal().size();
  std::string got;
  scheduler->ShowRewardAds([&](bool ok) { got += ok ? "t" : "f"; });
  Seconds(6.0f);
  int loads = 0;
  for (size_t i = before; i < AdNetwork::journal().size(); ++i)
    loads += AdNetwork::journal()[i].rfind("load rewarded", 0) == 0 ? 1 : 0;
  EXPECT_EQ(got, c.answers);
  EXPECT_EQ(loads, c.loadsAfter);
  scheduler->ShowRewardAds(nullptr);  // an absent callback is simply not called
}

// With no ad held the press answers false and starts a load for the next time. With ads off or no
// network it answers false and loads nothing, even though an ad is held. An early close or a
// failed show gives no answer at all.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardAnswers,
    ::testing::Values(RewardCase{"creative", true, false, true, true, AdOutcome::Fill, "t", 0},
                      RewardCase{"noneHeld", false, false, true, true, AdOutcome::Fill, "f", 1},
                      RewardCase{"adsOff", false, true, false, true, AdOutcome::Fill, "f", 0},
                      RewardCase{"offline", false, true, true, false, AdOutcome::Fill, "f", 0},
                      RewardCase{"earned", false, true, true, true, AdOutcome::Fill, "t", 0},
                      RewardCase{"earlyClose", false, true, true, true, AdOutcome::EarlyClose, "", 0},
                      RewardCase{"showFailure", false, true, true, true, AdOutcome::Fail, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second press while the first ad is on screen answers false and brings a fresh ad; the first ad's close must
// release the first ad only, and the reward goes once, to the first press.
TEST_F(AdsFixture, ADoublePressGrantsOnceAndTheCloseKeepsTheNewAd) {
  auto* ads = BuildStarted();
  auto* scheduler = BuildScheduler();
  ads->LoadRewardItemAd();
  Seconds(0.6f);
  std::string first, second;
  scheduler->ShowRewardAds([&](bool ok) { first += ok ? "t" : "f"; });
  // Short enough that the first ad is still on screen at the second press.
  Seconds(0.1f);
  scheduler->ShowRewardAds([&](bool ok) { second += ok ? "t" : "f"; });
  // The second press's load fills about half a second in, well before the first ad closes, so that
  // close happens with the new ad already in the slot.
  Seconds(6.0f);
  EXPECT_EQ(first, "t");
  EXPECT_EQ(second, "f");
  ASSERT_TRUE(ads->IsRewardItemAdAvailable()) << "the ad loaded for the second press survives the first one's close";
  // A filled slot alone is not enough: it could still hold an ad that was already released, so the
  // ad itself is asked.
  EXPECT_TRUE(ads->_rewardItemAd->CanShowAd());
  EXPECT_EQ(AdNetwork::liveAds(), 1);
}

TEST_F(AdsFixture, RewardedLoadsOneAtATimeAndReloadOnlyWithTheSwitch) {
  auto* ads = BuildStarted();
  ads->LoadRewardItemAd();
  ads->LoadRewardItemAd();
  Seconds(0.6f);
  // The second request is ignored while the first is loading; otherwise two ads would be alive.
  EXPECT_EQ(AdNetwork::liveAds(), 1);
  ads->_alwayLoadReward = true;
  ads->ShowRewardItemAd(nullptr);
  double shown = Now();
  std::vector<double> loads = TimesOf("load rewarded", 16.0f);
  // The reload comes 15.1 s after the show, while a timed interstitial that was shown normally
  // reloads only 20 s after it.
  ExpectTimes(loads, {shown + 15.1});
}

}  // namespace AdsTest
