/*
 * Drives the two ad popups and the HUD countdown frame by frame and checks what the player would
 * see, the coins paid, the shield requests and the overlay's state. Most waits are 31 frames of
 * 0.1 s, one frame past the three-second countdown. Cases show a popup through PopupView, step the
 * engine, press a button, then step again for the fade.
 */
#include "ads/NativeOverlayCountUI.h"
#include "scenes/AdsSettings.h"
#include "tests/ads/AdPopupFixture.h"

namespace AdsTest {

using namespace Platform::Sdk;
using Ombrel::UI::PopupView;

// The countdown reads 3, 2 and 1, then asks the selector and unlocks the claim.
TEST_F(AdPopupFixture, TheInterBonusCountsDownThenOffersTheReward) {
  ASSERT_TRUE(PopupView::ShowPopupInterBonus(true));
  auto* popup = InterBonus();
  std::vector<std::string> texts;
  for (int frame = 0; frame < 40; ++frame) {
    engine->Step(0.1f);
    // A text is stored only when it differs from the last one, so 40 frames shrink to the four
    // changes.
    if (texts.empty() || texts.back() != popup->txtCountdown->text()) texts.push_back(popup->txtCountdown->text());
    // The sixth frame is 0.6 s in, well inside the countdown.
    if (frame == 5) {
      EXPECT_FALSE(popup->btnClaim->IsInteractable());
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"ADS IN 3 SECOND", "ADS IN 2 SECOND", "ADS IN 1 SECOND",
                                             "TAKE YOUR REWARD"}));
  EXPECT_TRUE(popup->btnClaim->IsInteractable());
  EXPECT_GT(scheduler->cooldownInter, 0.0f) << "the selector ran";
}

// The list is the one the content gives; one opening past its end shows the turn starting over.
TEST_F(AdPopupFixture, BonusesComeInTurnAndEachOpeningPaysOnce) {
  const std::vector<int> bonuses = Hoardmania::Scenes::AdsSettings::Load().bonusInter;
  ASSERT_GE(bonuses.size(), 2u);
  // The first bonus is added again at the end: with n bonuses there are n + 1 openings, and the
  // last must pay the first amount.
  std::vector<int64_t> expected(bonuses.begin(), bonuses.end());
  expected.push_back(bonuses.front());
  std::vector<int64_t> gains;
  for (size_t opening = 0; opening < expected.size(); ++opening) {
    PopupView::ShowPopupInterBonus(true);
    engine->Step(0.1f, 31);
    int64_t before = Coins();
    // A value other than zero, so that the reset to 0 after the press can be seen.
    scheduler->timeCountAdsInter = 42.0f;
    InterBonus()->btnClaim->Press();
    InterBonus()->btnClaim->Press();  // a second tap during the fade
    EXPECT_EQ(scheduler->timeCountAdsInter, 0.0f) << "the hide resets the count at once";
    engine->Step(0.1f, 5);
    // A third tap, 0.5 s later when the popup has closed, must not add to the gain either.
    InterBonus()->btnClaim->Press();
    gains.push_back(Coins() - before);
    EXPECT_FALSE(InterBonusOpen());
  }
  EXPECT_EQ(gains, expected);
}

TEST_F(AdPopupFixture, ShowingTheOpenPopupAgainStartsNoNewCountdown) {
  PopupView::ShowPopupInterBonus(true);
  // 2.0 s before the second show and 1.1 s after it make 3.1 s. A countdown started anew would
  // still be showing a number.
  engine->Step(0.1f, 20);
  PopupView::ShowPopupInterBonus(true);
  engine->Step(0.1f, 11);
  EXPECT_EQ(InterBonus()->txtCountdown->text(), "TAKE YOUR REWARD");
}

TEST_F(AdPopupFixture, AnEmptyBonusListGrantsNothingAndStillCloses) {
  PopupView::ShowPopupInterBonus(true);
  auto* popup = InterBonus();
  // Emptied after opening, so the claim itself meets the empty list.
  popup->bonusInter.clear();
  engine->Step(0.1f, 31);
  LogLines log;
  int64_t before = Coins();
  popup->btnClaim->Press();
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(log.Count("PopupInterBonus: no coin bonus"), 1);
  EXPECT_FALSE(InterBonusOpen());
  // Lets the fade end first, because showing a popup that is still open starts nothing new.
  engine->Step(0.1f, 5);
  // With one toggle left, index 2 has no toggle to match and the opening must log that.
  popup->togglesBonus.resize(1);
  popup->currentBonus = 2;
  PopupView::ShowPopupInterBonus(true);
  EXPECT_EQ(log.Count("PopupInterBonus: no toggle for bonus 2"), 1);
}

// Frames of 0.25 s of real time at time scale 0.5: the close countdown takes 24 frames, the shield refresh comes
// every 4.
TEST_F(AdPopupFixture, TheNativePopupLocksItsCloseForThreeSecondsAndShieldsOnRealTime) {
  Platform::Time::SetTimeScale(0.5f);
  PopupView::ShowPopupNative();
  auto* popup = NativePopup();
  ASSERT_TRUE(popup && popup->IsActive());
  EXPECT_FALSE(popup->btnClose->IsInteractable());
  std::vector<std::string> texts;
  std::vector<float> fills;
  // A frame adds 0.125 s of game time: the lock ends at frame 24 (3 s), and 28 frames make 7 s of
  // real time, hence seven shield refreshes.
  for (int frame = 1; frame <= 28; ++frame) {
    engine->Step(0.25f);
    bool counting = popup->boxText->activeSelf();
    if (counting && (texts.empty() || texts.back() != popup->txtCountdown->text()))
      texts.push_back(popup->txtCountdown->text());
    // Samples frames 4, 12 and 20, at 0.5, 1.5 and 2.5 s of game time, where a linear fill is
    // about 0.83, 0.5 and 0.17.
    if (frame % 8 == 4 && frame < 24) fills.push_back(popup->imgCountdown->fillAmount());
    if (frame == 23) {
      EXPECT_FALSE(popup->btnClose->IsInteractable()) << "2.875 s of game time";
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Skip after 3 seconds", "Skip after 2 seconds", "Skip after 1 seconds"}));
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_NEAR(fills[0], 1.0f - 0.5f / 3.0f, 0.01f);
  EXPECT_NEAR(fills[0] - fills[1], fills[1] - fills[2], 0.01f) << "linear";
  EXPECT_TRUE(popup->btnClose->IsInteractable());
  EXPECT_FALSE(popup->boxText->activeSelf());
  int refreshes = 0;
  // Counts just the one-second requests without auto-off, leaving out any of another kind.
  for (auto [time, autoOff] : player.shields) refreshes += (time == 1.0f && !autoOff) ? 1 : 0;
  EXPECT_EQ(refreshes, 7) << "once per real second, whatever the time scale";
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(AdPopupFixture, ClosingTheNativePopupDestroysTheOverlayReloadsAndLeavesThirtySeconds) {
  ads->LoadNativeOverlayAd();
  // Six frames give the overlay time to load, so that Latest has one to return.
  engine->Step(0.1f, 6);
  auto overlay = OverlayPlugin::Latest("native-overlay");
  ASSERT_TRUE(overlay);
  PopupView::ShowPopupNative();
  engine->Step(0.1f);
  EXPECT_TRUE(overlay->visible()) << "shown behind the popup";
  engine->Step(0.1f, 31);
  NativePopup()->btnClose->Press();
  EXPECT_EQ(overlay->state(), OverlayPlugin::State::Destroyed);
  engine->Step(0.1f, 4);
  EXPECT_FALSE(NativePopup()->gameObject()->activeSelf()) << "faded out";
  // The tolerance allows for about one frame of counting.
  EXPECT_NEAR(scheduler->timeCountAdsInter, 30.0f, 0.11f);
  EXPECT_EQ(player.shields.back(), (std::pair<float, bool>{0.1f, true}));
  // With the four frames above this is 2.1 s after the close, just past the reload.
  engine->Step(0.1f, 17);
  EXPECT_NE(OverlayPlugin::Latest("native-overlay"), overlay) << "a fresh overlay 2 s after the close";
}

TEST_F(AdPopupFixture, TheHudCountdownShowsTheOverlayDirectlyOrNotAtAll) {
  Platform::GameObject* hud = Platform::GameObject::Create("NativeCountdown");
  // The component is added while the object is off, so switching it on is what starts the
  // countdown.
  hud->SetActive(false);
  hud->AddComponent<Ombrel::NativeOverlayCountUI>();
  hud->SetActive(true);
  EXPECT_FALSE(hud->activeSelf()) << "no overlay held: off in the same frame";
  ads->LoadNativeOverlayAd();
  engine->Step(0.1f, 6);
  hud->SetActive(true);
  engine->Step(0.1f, 31);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_TRUE(OverlayPlugin::Latest("native-overlay")->visible());
  EXPECT_EQ(NativePopup(), nullptr) << "use_native_popup clear: no popup";
  EXPECT_TRUE(player.shields.empty());
}

}  // namespace AdsTest
