/*
 * Runs the ad formats drawn by the overlay plugin: the banner, the native interstitial, the native
 * rewarded ad and the native overlay. Each load makes a new plugin object, so the tests find the
 * newest one for a unit, read its arguments, state and visibility, and compare objects to tell a
 * reload from a reuse. Loads take 0.5 s of simulated time, and retries are measured as gaps
 * between new objects. All positions follow from the fixed screen size set in the fixture, with y
 * pointing up in the game and down in the plugin.
 */
#include "platform/input/InputSystem.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/sdk/java/OverlayPluginScript.h"
#include "tests/ads/AdsFixture.h"
#include "ui/IScreenCover.h"

namespace AdsTest {

using namespace Platform::Sdk;
using Ombrel::Controller::BannerAnchor;
using Ombrel::Controller::GameAds;

namespace {

// Adds a fixed screen size, unit ids for the native formats and a way to time plugin loads to the
// common fixture.
class NativeFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The rectangles expected below are worked out from 2400 x 1080; another size would move
    // nearly all of them. It is set after the base SetUp, whose engine it uses.
    engine->GetSystem<Platform::InputSystem>().SetScreenSize(2400, 1080);
  }
  // The ids given here are the names by which the tests script outcomes and look up plugin
  // objects, so they must match the strings used there.
  GameAds* Started() {
    GameAds* ads = BuildStarted();
    ads->_adBannerId = "banner";
    ads->_adInterForceNativeId = "native-full";
    ads->_adRewardItemNativeId = "native-reward";
    ads->_adNativeOverlayId = "native-overlay";
    return ads;
  }
  // The single outcome holds for every load of the unit that follows, which is what lets the retry
  // tests see one failure after another.
  static void NoFill(const std::string& unit) {
    OverlayPluginScript::Current().byUnit[unit].outcomes = {OverlayOutcome::NoFill};
  }
  // Steps s seconds and gives, relative to `from`, the time of every plugin object made for `unit`.
  std::vector<double> PluginLoads(const std::string& unit, float s, double from) {
    std::vector<double> times;
    // An object that already exists is the starting point and is not counted, so a load made just
    // before this call does not appear in the result.
    std::shared_ptr<OverlayPlugin> last = OverlayPlugin::Latest(unit);
    // Adding 0.5 rounds to the nearest frame count; a plain cast could lose a frame when a product
    // such as 9.3 * 10 comes out slightly low.
    for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
      engine->Step(0.1f);
      std::shared_ptr<OverlayPlugin> latest = OverlayPlugin::Latest(unit);
      // Looks once per frame and compares objects, so two loads within one frame would count as
      // one. If there is no object for a while, last becomes empty and the next one is still
      // counted.
      if (latest && latest != last) times.push_back(Now() - from);
      last = latest;
    }
    return times;
  }
};

// Each answer reaches the manager a frame or two after the plugin raised it (the bridge and the handle each hop to
// the main thread), so the gaps between loads are checked, with two frames of slack, not the times themselves.
void ExpectGaps(const std::vector<double>& got, const std::vector<double>& gaps) {
  std::string all;
  for (double g : got) all += std::to_string(g) + " ";
  ASSERT_EQ(got.size(), gaps.size()) << all;
  // Starting from zero makes the first gap run from the moment passed to PluginLoads, not from a
  // first load.
  double previous = 0.0;
  for (size_t i = 0; i < got.size(); ++i) {
    // The slack is uneven on purpose of the check: the hops between threads can only make a load
    // later, so the lower limit allows no more than rounding.
    EXPECT_GE(got[i] - previous, gaps[i] - 0.01) << "load " << i << ": " << all;
    EXPECT_LE(got[i] - previous, gaps[i] + 0.25) << "load " << i << ": " << all;
    previous = got[i];
  }
}

}  // namespace

// One placement: the anchor and default rectangle given to the manager, and the position and size
// the plugin must receive.
struct BannerCase {
  const char* name;
  BannerAnchor anchor;
  // For an anchored banner x and y are margins from the screen edges; width and height are the
  // banner's size.
  Platform::Rect defaults;
  float x, y, w, h;  // what the plugin gets: top-left origin
};

class BannerPlacement : public NativeFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerPlacement, TheScreenRectangleReachesThePluginFromTheTopLeft) {
  const BannerCase& c = GetParam();
  GameAds* ads = Started();
  ads->_bannerRectDefault = c.defaults;
  ads->ShowBanner(c.anchor);
  // Enough for the plugin object to exist with its arguments, but not for the ad to fill;
  // visibility is checked only after another 0.6 s.
  Seconds(0.1f);
  auto plugin = OverlayPlugin::Latest("banner");
  ASSERT_TRUE(plugin);
  const OverlayPluginArguments& a = plugin->arguments();
  EXPECT_FLOAT_EQ(a.x, c.x);
  EXPECT_FLOAT_EQ(a.y, c.y);
  EXPECT_FLOAT_EQ(a.width, c.w);
  EXPECT_FLOAT_EQ(a.height, c.h);
  EXPECT_EQ(a.templateName, "banner");
  EXPECT_EQ(a.orientation, "landscape");
  EXPECT_EQ(a.quitType, "none");
  EXPECT_EQ(a.refresh, 20);
  Seconds(0.6f);
  EXPECT_TRUE(plugin->visible());
}

// Top right: x = 2400 - 600 - 10 = 1790, and the 10 margin is already the distance from the top.
// Bottom center: x = (2400 - 600) / 2 = 900, so the x margin plays no part, and y = 1080 - 10 -
// 120 = 950. Without an anchor the banner sits in the bottom left corner with no margins, so y =
// 1080 - 120 = 960.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerPlacement,
    ::testing::Values(BannerCase{"topRight", BannerAnchor::TopRight, {10, 10, 600, 120}, 1790, 10, 600, 120},
                      BannerCase{"bottomCenter", BannerAnchor::BottomCenter, {10, 10, 600, 120}, 900, 950, 600, 120},
                      BannerCase{"none", BannerAnchor::None, {10, 10, 600, 120}, 0, 960, 600, 120},
                      // A zero default size gets 600 x 120 and is placed by that size, fully on screen.
                      BannerCase{"zeroSize", BannerAnchor::TopRight, {10, 10, 0, 0}, 1790, 10, 600, 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeFixture, AGivenRectangleIsUsedOnlyWithoutAnAnchor) {
  // GetBannerRect works with y up, so the top right banner lies at 1080 - 120 - 10 = 950 here,
  // while the plugin gets 10 for the same place.
  EXPECT_EQ(GameAds::GetBannerRect(BannerAnchor::TopRight, 600, 120, 10, 10), (Platform::Rect{1790, 950, 600, 120}));
  // An anchor value outside the enumeration falls back to the bottom left corner, and the margins
  // are ignored.
  EXPECT_EQ(GameAds::GetBannerRect(static_cast<BannerAnchor>(42), 600, 120, 10, 10), (Platform::Rect{0, 0, 600, 120}));
  GameAds* ads = Started();
  ads->ShowBanner(BannerAnchor::None, Platform::Rect{100, 200, 300, 50});
  Seconds(0.1f);
  // The given rectangle has its lower edge at 200 and is 50 high, which puts its top edge 830
  // below the top of the screen.
  EXPECT_FLOAT_EQ(OverlayPlugin::Latest("banner")->arguments().y, 1080 - 200 - 50);
}

TEST_F(NativeFixture, BannerFailuresWaitASecondTenTimesThenTwentySeconds) {
  GameAds* ads = Started();
  NoFill("banner");
  double start = Now();
  ads->ShowBanner(BannerAnchor::TopRight);
  // The expected loads end at 10 * 1.5 + 20.5 = 35.5 s, so the window leaves room for the hops
  // between threads.
  std::vector<double> loads = PluginLoads("banner", 37.0f, start);
  std::vector<double> gaps(10, 1.5);  // load 0.5 s, wait 1 s; the first load is made before the clock runs
  gaps.push_back(20.5);                // the 11th failure waits 20 s
  ExpectGaps(loads, gaps);
  EXPECT_LE(OverlayPlugin::LiveCount(), 1) << "failed banners leave no plugin object behind";
}

TEST_F(NativeFixture, TheBannerIsShownOnlyWhileWantedAndRetriesStopWhenItIsNot) {
  GameAds* ads = Started();
  ads->ShowBanner(BannerAnchor::TopRight);
  // The request is withdrawn while the load is still running, so the fill must check whether the
  // banner is wanted and not simply show it.
  ads->HideBanner();
  Seconds(1.0f);
  auto plugin = OverlayPlugin::Latest("banner");
  ASSERT_TRUE(plugin);
  EXPECT_FALSE(plugin->visible()) << "hidden while it loaded: it stays hidden";
  ads->ShowBanner(BannerAnchor::TopRight);
  // Another anchor does not move or reload a banner that is already held: the plugin object stays
  // the same.
  ads->ShowBanner(BannerAnchor::BottomLeft);
  Seconds(0.1f);
  EXPECT_TRUE(plugin->visible()) << "the held banner shows again in its place";
  EXPECT_EQ(OverlayPlugin::Latest("banner"), plugin);
  ads->SetHasNoAds();
  EXPECT_FALSE(plugin->visible());

  OverlayPlugin::ResetCounts();
  GameAds* second = ads;
  // The second half needs an empty slot with ads allowed, so the switch is turned back and the
  // held banner is destroyed and released by hand. Otherwise ShowBanner would reuse it and never
  // reach the failing load.
  second->has_noads = false;
  second->_bannerView->Destroy();
  second->_bannerView.reset();
  NoFill("banner");
  second->ShowBanner(BannerAnchor::TopRight);
  // The load has failed at 0.5 s and the one-second wait for the retry is running, so HideBanner
  // has to stop a retry that is already due.
  Seconds(0.6f);
  second->HideBanner();
  EXPECT_TRUE(PluginLoads("banner", 5.0f, Now()).empty()) << "no retries for a banner nobody wants";
}

// What the UI keeps its controls out of: the banner's own rectangle (y up), only while it is on screen.
TEST_F(NativeFixture, TheBannerCoversItsRectangleOnlyWhileItIsShown) {
  GameAds* ads = Started();
  const Platform::Rect topRight{1790, 950, 600, 120};
  Ombrel::UI::IScreenCover& cover = Ombrel::UI::IScreenCover::Current();
  EXPECT_FALSE(cover.CoveredRect());
  ads->ShowBanner(BannerAnchor::TopRight);
  EXPECT_FALSE(cover.CoveredRect()) << "nothing on screen while it loads";
  Seconds(0.7f);
  EXPECT_EQ(cover.CoveredRect(), topRight);
  ads->HideBanner();
  EXPECT_FALSE(cover.CoveredRect());
  ads->ShowBanner(BannerAnchor::TopRight);
  // No time has passed since ShowBanner: a held banner covers its place at once, while a loading
  // one covers nothing.
  EXPECT_EQ(cover.CoveredRect(), topRight);
  ads->SetHasNoAds();
  EXPECT_FALSE(cover.CoveredRect());
}

struct ResizeCase {
  const char* name;
  float before;  // seconds between the show and the new screen size: 0.7 s shows it, 0.2 s leaves it loading
};

class BannerResize : public NativeFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(BannerResize, ANewScreenSizePlacesTheBannerAgainAtItsAnchor) {
  GameAds* ads = Started();
  ads->ShowBanner(BannerAnchor::TopRight);
  Seconds(GetParam().before);
  auto first = OverlayPlugin::Latest("banner");
  ASSERT_TRUE(first);
  // The two rows part here. Only a banner already on screen must be gone, with its new place
  // reserved, a tenth of a second after the change; for one still loading, the end result alone is
  // checked.
  const bool wasShown = first->visible();
  engine->GetSystem<Platform::InputSystem>().SetScreenSize(1280, 720);
  Seconds(0.1f);
  // The same anchor and margins on the new screen: x = 1280 - 600 - 10 = 670 and y = 720 - 120 -
  // 10 = 590, which is 10 from the top for the plugin.
  const Platform::Rect placed{670, 590, 600, 120};
  if (wasShown) {
    EXPECT_EQ(first->state(), OverlayPlugin::State::Destroyed) << "a banner cannot move: it is loaded again";
    EXPECT_EQ(ads->BannerCover(), placed) << "its new place stays clear while it loads";
  }
  Seconds(1.5f);
  auto now = OverlayPlugin::Latest("banner");
  ASSERT_TRUE(now);
  EXPECT_NE(now, first);
  EXPECT_FLOAT_EQ(now->arguments().x, 670);
  EXPECT_FLOAT_EQ(now->arguments().y, 10);
  EXPECT_TRUE(now->visible());
  EXPECT_EQ(first->state(), OverlayPlugin::State::Destroyed);
  EXPECT_EQ(OverlayPlugin::LiveCount(), 1);
  EXPECT_EQ(ads->BannerCover(), placed);
  // A size that kept counting as new would load the banner again and again; two quiet seconds with
  // the same object rule that out.
  Seconds(2.0f);
  EXPECT_EQ(OverlayPlugin::Latest("banner"), now) << "placed once for the new size";
}

INSTANTIATE_TEST_SUITE_P(Table, BannerResize,
                         ::testing::Values(ResizeCase{"shown", 0.7f}, ResizeCase{"stillLoading", 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A banner placed by a rectangle has no anchor to work its place out from again, so it is neither
// moved nor reloaded.
TEST_F(NativeFixture, ABannerAtAGivenRectangleKeepsItOnANewScreen) {
  GameAds* ads = Started();
  ads->ShowBanner(BannerAnchor::None, Platform::Rect{100, 200, 300, 50});
  Seconds(0.7f);
  auto first = OverlayPlugin::Latest("banner");
  engine->GetSystem<Platform::InputSystem>().SetScreenSize(1280, 720);
  Seconds(1.0f);
  EXPECT_EQ(OverlayPlugin::Latest("banner"), first);
  EXPECT_TRUE(first->visible());
}

TEST_F(NativeFixture, NativeInterstitialRetriesUntilTheFifthFailure) {
  GameAds* ads = Started();
  NoFill("native-full");
  double start = Now();
  ads->LoadInterstitialForceNativeAd();
  // The first load happens before the recording starts, so four gaps mean five loads. The fifth
  // failure comes at about 6.5 s, and the rest of the ten seconds shows that no sixth load
  // follows.
  ExpectGaps(PluginLoads("native-full", 10.0f, start), {1.5, 1.5, 1.5, 1.5});
  // The count is back at zero after the last failure, so a later request has its full set of
  // retries again.
  EXPECT_EQ(ads->count_inter_force_native_error, 0);
  // One event for each of the five loads, under the same name that the full-screen interstitial
  // uses.
  EXPECT_EQ(EventCount("load_inter_force"), 5);
}

TEST_F(NativeFixture, RewardedNativeRetriesTenTimes) {
  GameAds* ads = Started();
  NoFill("native-reward");
  double start = Now();
  ads->LoadRewardNativeItemAd();
  // Ten retries end at about 15 s and the last of them fails half a second later; the remaining
  // seconds must stay quiet.
  ExpectGaps(PluginLoads("native-reward", 20.0f, start), std::vector<double>(10, 1.5));
}

TEST_F(NativeFixture, TheOverlayRetriesEverySecondInOneChainWhateverAsksForIt) {
  GameAds* ads = Started();
  NoFill("native-overlay");
  double start = Now();
  ads->LoadNativeOverlayAd();
  ads->LoadNativeOverlayAd();
  ads->LoadAndShowNativeAd(false);
  // The first load has failed by now and its retry is waiting. Hiding and asking again in this gap
  // must neither stop that chain nor start a second one.
  Seconds(0.7f);
  ads->HideNativeOverlay();
  ads->LoadNativeOverlayAd();
  // With the 0.7 s above this covers ten seconds: retries at 1.5, 3.0 and so on up to 9.0 make
  // six, and the next is due only at 10.5. A second chain would add loads in between.
  std::vector<double> loads = PluginLoads("native-overlay", 9.3f, start);
  ExpectGaps(loads, std::vector<double>(6, 1.5));
}

TEST_F(NativeFixture, AnOverlayClosedByItsOwnControlIsDestroyedAndReplaced) {
  GameAds* ads = Started();
  ads->LoadNativeOverlayAd();
  Seconds(0.6f);
  ASSERT_TRUE(ads->NativeOverlayAvaible());
  auto first = OverlayPlugin::Latest("native-overlay");
  ads->ShowNativeOverlayAd(false);
  Seconds(0.1f);
  // Closes the ad from the plugin's side, without a call to the manager, which has to learn of it
  // through the plugin's answer.
  first->Close();
  Seconds(0.1f);
  EXPECT_EQ(first->state(), OverlayPlugin::State::Destroyed);
  EXPECT_FALSE(ads->NativeOverlayAvaible()) << "a closed overlay is not offered again";
  Seconds(0.6f);
  EXPECT_TRUE(ads->NativeOverlayAvaible());
  EXPECT_NE(OverlayPlugin::Latest("native-overlay"), first);
  EXPECT_EQ(OverlayPlugin::LiveCount(), 1) << "only the fresh overlay is alive";
}

TEST_F(NativeFixture, ShowWithoutTheCallbackShowsAHeldOverlayEvenInCreativeMode) {
  GameAds* ads = Started();
  ads->LoadNativeOverlayAd();
  Seconds(0.6f);
  data->creative_mode = true;
  std::vector<bool> completes;
  // The callback records whether it was given an overlay, so false stands for a call with none.
  ads->SetNativeOverlayAction([&](GameAds::Overlay o) { completes.push_back(o != nullptr); }, nullptr);
  ads->ShowNativeOverlayAd(true);
  EXPECT_EQ(completes, std::vector<bool>{false}) << "creative mode: the callback gets none";
  // Passing false skips the callback and with it the creative mode check, so the overlay that was
  // held back above appears now.
  ads->ShowNativeOverlayAd(false);
  Seconds(0.1f);
  EXPECT_TRUE(OverlayPlugin::Latest("native-overlay")->visible());
}

TEST_F(NativeFixture, TheRewardedNativeAdGrantsOnceForTheShownAd) {
  GameAds* ads = Started();
  ads->LoadRewardNativeItemAd();
  Seconds(0.6f);
  std::string answers;
  ads->ShowRewardNativeItemAd([&](bool ok) { answers += ok ? "t" : "f"; });
  // Keeps hold of the ad on screen, since the next load makes Latest return another object.
  auto shown = OverlayPlugin::Latest("native-reward");
  ads->LoadRewardNativeItemAd();  // a fresh one arrives while the first is on screen
  Seconds(0.6f);
  ASSERT_NE(OverlayPlugin::Latest("native-reward"), shown);
  // The answer belongs to the ad that was shown, not to the slot: this close must grant the reward
  // and leave the fresh ad in the slot alone.
  shown->Close();
  Seconds(0.1f);
  EXPECT_EQ(answers, "t");
  EXPECT_TRUE(ads->IsRewardNativeItemAdAvailable()) << "the fresh ad survives the shown one's close";
  // Shows the ad directly, without going through ShowRewardNativeItemAd, so there is no callback
  // for it. A callback left over from the first ad would add a second "t" here.
  ads->_rewardNativeItemAd->Show();
  Seconds(0.1f);
  OverlayPlugin::Latest("native-reward")->Close();
  Seconds(0.1f);
  EXPECT_EQ(answers, "t") << "an ad shown without a request grants nothing";
}

TEST_F(NativeFixture, AnEmptyUnitIdIsLoggedOnceAndNotRetried) {
  GameAds* ads = Started();
  ads->_adInterForceNativeId = "";
  LogLines log;
  ads->LoadInterstitialForceNativeAd();
  ads->LoadInterstitialForceNativeAd();
  Seconds(3.0f);
  EXPECT_EQ(log.Count("cannot load: AdUnitID must be set."), 1);
  // The flag must not stay up after the refused load, as no answer from a plugin will ever come to
  // clear it; none was made.
  EXPECT_FALSE(ads->inter_force_native_ads_loading);
  EXPECT_EQ(OverlayPlugin::LiveCount(), 0);
}

TEST_F(NativeFixture, NativeRevenueGoesUnderTheCounterpartsUnitAndType) {
  GameAds* ads = Started();
  // Start-up has already reported the launch interstitial, so only revenues from here on are
  // looked at.
  size_t before = AttributionService::revenues().size();
  ads->ShowBanner(BannerAnchor::TopRight);
  ads->LoadInterstitialForceNativeAd();
  ads->LoadRewardNativeItemAd();
  Seconds(0.6f);
  ads->ShowInterstitialForceNativeAd();
  ads->ShowRewardNativeItemAd(nullptr);
  Seconds(0.2f);
  std::map<std::string, std::string> typeToUnit;
  for (size_t i = before; i < AttributionService::revenues().size(); ++i) {
    const auto& p = AttributionService::revenues()[i].parameters;
    // Index 2 is the ad type and index 1 the ad unit, the fixed order of the revenue parameters.
    typeToUnit[p[2].second] = p[1].second;
  }
  EXPECT_EQ(typeToUnit["Banner"], "banner");
  // The ad was loaded from "native-full" but is reported under the full-screen format's unit; the
  // rewarded one is likewise reported under "reward". The banner keeps its own. A type that was
  // never reported gives an empty string and fails the comparison.
  EXPECT_EQ(typeToUnit["InterForce"], "inter-force");
  EXPECT_EQ(typeToUnit["RewardItem"], "reward");
  EXPECT_EQ(EventCount("show_inter_force"), 1);
}

}  // namespace AdsTest
