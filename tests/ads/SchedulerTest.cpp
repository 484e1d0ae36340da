#include "tests/ads/AdPopupFixture.h"

namespace AdsTest {

using namespace Platform::Sdk;

struct OpeningCase {
  const char* name;
  float readyAt;      // a timed interstitial is requested then (fills 0.5 s later); < 0: never
  float higherFrom;   // a popup of a higher layer is open in [higherFrom, higherTo); < 0: none
  float higherTo;
  bool creative;
  float firstOpening;  // seconds after Init; < 0: none within 130 s
};

class Openings : public AdPopupFixture, public ::testing::WithParamInterface<OpeningCase> {};

// The count runs on game time from Init: at 60 with an interstitial ready the popup opens and the count reads -3;
// with none it tests again each second; a higher popup in the way costs a whole interval and 3 s.
TEST_P(Openings, FirstOpeningFollowsReadinessAndHigherPopups) {
  const OpeningCase& c = GetParam();
  data->creative_mode = c.creative;
  AdScript::Current().byKey["inter-force"].outcomes = {AdOutcome::Fill};
  scheduler->Init();
  double t0 = Now();
  double opened = -1;
  bool higherOpen = false;
  // Frames of 0.125 s add up to whole seconds exactly, so each retry lands one second later on the frame.
  for (int frame = 0; frame < 1040 && opened < 0; ++frame) {
    double t = Now() - t0;
    if (c.readyAt >= 0 && std::abs(t - c.readyAt) < 0.06) ads->LoadInterstitialForceAd();
    if (c.higherFrom >= 0 && !higherOpen && t >= c.higherFrom - 0.06 && t < c.higherTo) {
      Ombrel::UI::PopupView::ShowPopupSetting();
      higherOpen = true;
    }
    if (higherOpen && t >= c.higherTo - 0.06) {
      Ombrel::UI::PopupView::Get()->popupSetting->Hide(true);
      higherOpen = false;
    }
    engine->Step(0.125f);
    if (InterBonusOpen()) opened = Now() - t0;
  }
  if (c.firstOpening < 0) {
    EXPECT_LT(opened, 0.0) << "opened at " << opened;
    return;
  }
  EXPECT_NEAR(opened, c.firstOpening, 0.01);
  EXPECT_NEAR(scheduler->timeCountAdsInter, -3.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, Openings,
                         ::testing::Values(OpeningCase{"readyFromTheStart", 0, -1, -1, false, 60.0f},
                                           OpeningCase{"readyLate", 75.0f, -1, -1, false, 76.0f},
                                           OpeningCase{"higherPopupInTheWay", 0, 59.0f, 100.0f, false, 123.0f},
                                           OpeningCase{"creative", 0, -1, -1, true, -1},
                                           OpeningCase{"neverReady", -1, -1, -1, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPopupFixture, WithNothingReadyTheCountWaitsOneSecondAtATime) {
  scheduler->Init();
  engine->Step(0.125f, 480);
  EXPECT_FLOAT_EQ(scheduler->timeCountAdsInter, 59.0f) << "60 s: none ready";
  engine->Step(0.125f, 4);
  EXPECT_FLOAT_EQ(scheduler->timeCountAdsInter, 59.5f);
  engine->Step(0.125f, 4);
  EXPECT_FLOAT_EQ(scheduler->timeCountAdsInter, 59.0f) << "tested again one second later";
}

// The selector alternates before it tries, native first; not-ready families get a load; a second call within the
// cooldown does nothing at all.
TEST_F(AdPopupFixture, TheSelectorAlternatesAndKeepsItsCooldown) {
  OverlayPluginScript::Current().byUnit["native-full"].outcomes = {OverlayOutcome::NoFill};
  AdScript::Current().byKey["inter-force"].outcomes = {AdOutcome::NoFill};
  size_t before = AdNetwork::journal().size();
  scheduler->ShowInterstitialAd();
  EXPECT_EQ(scheduler->typeAdsInter, 0);
  EXPECT_EQ(EventCount("load_inter_force"), 2) << "neither ready: both families asked to load";
  scheduler->ShowInterstitialAd();
  EXPECT_EQ(scheduler->typeAdsInter, 0) << "within 45 s: no flip";
  EXPECT_EQ(EventCount("load_inter_force"), 2);
  EXPECT_TRUE(scheduler->initialized);

  AdScript::Current().byKey["inter-force"].outcomes = {AdOutcome::Fill};
  OverlayPluginScript::Current().byUnit["native-full"].outcomes = {OverlayOutcome::Fill};
  engine->Step(0.1f, 460);  // the cooldown passes; the retries fill both slots
  ASSERT_TRUE(ads->IsInterstitialForceAvailable());
  ASSERT_TRUE(ads->IsInterstitialForceNativeAvailable());
  scheduler->ShowInterstitialAd();  // t = 0: the full-screen one first this time
  EXPECT_EQ(EventCount("show_inter_force"), 1);
  EXPECT_FALSE(ads->IsInterstitialForceAvailable()) << "the full-screen interstitial was shown";
  EXPECT_TRUE(ads->IsInterstitialForceNativeAvailable());
  (void)before;
}

}  // namespace AdsTest
