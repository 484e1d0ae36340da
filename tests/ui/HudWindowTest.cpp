// The HUD and the popups in the real window with the banner showing, pressed through SDL events as a player presses
// them: every control lies clear of the banner and on screen, is the top-most thing at its centre, and does its
// action when clicked there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerCharacterCamera.h"
#include "tests/support/GameWindowDriver.h"
#include "ui/PopupView.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/UIPopup.h"
#include "world/HouseController.h"

namespace {

using Ombrel::UI::PopupView;
using Platform::Rect;
using WindowTest::GameWindowDriver;
using WindowTest::Key;

Ombrel::Character::CubelaneThirdPersonController& Avatar() { return GameWindowDriver::Avatar(); }

// A handle that points to no popup counts as closed, so this can be asked before the popup has
// ever been opened.
bool Open(const Platform::Handle<Ombrel::UI::UIPopup>& popup) { return popup && popup->IsActive(); }

struct WindowSize {
  int width, height;
};

// Formats a rectangle for failure messages, cutting fractions off: a width of 12.9 prints as 12.
// The checks themselves compare the uncut values.
std::string Describe(const Rect& r) {
  return std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + " x " +
         std::to_string(int(r.height));
}

// Runs a whole game in a window of the size given by the test parameter and remembers where the
// banner lies. Each test and size gets its own game, and derived fixtures add nothing but a name
// with its own list of sizes.
class WindowWithBanner : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    // This check has to come before the driver is made: without a display the test is skipped and
    // no window is asked for.
    if (!GameWindowDriver::Available()) GTEST_SKIP() << "no display";
    GameWindowDriver::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    game = std::make_unique<GameWindowDriver>(options);
    ASSERT_TRUE(game->RunUntilPlaying());
    ASSERT_TRUE(game->RunUntilBannerShown());
    // The banner's rectangle is read once it is known to be shown, as the optional is empty
    // otherwise. The copy stays valid because these tests never resize the window.
    banner = *game->BannerRect();
  }
  // Ends the game before the next test builds its own. After a skip there is no driver and this
  // does nothing.
  void TearDown() override { game.reset(); }

  // The control is on screen, clear of the banner and the first thing a press at its centre reaches.
  void ExpectReachable(const std::string& name, const std::string& within = "") {
    // Several popups have a control of the same name, such as BtnClose, so the second argument
    // says which popup to look in. A failed ASSERT here leaves this helper but not the calling
    // test.
    std::optional<Rect> rect = game->ControlRect(name, within);
    ASSERT_TRUE(rect) << name << " is not shown";
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    // The far edges are compared with <=, so a control ending exactly at 1280 in a window 1280
    // wide still counts as on screen.
    EXPECT_TRUE(screen.Contains({rect->xMin(), rect->yMin()}) && rect->xMax() <= screen.xMax() &&
                rect->yMax() <= screen.yMax())
        << name << " at " << Describe(*rect) << " is not all on screen";
    EXPECT_FALSE(rect->Overlaps(banner)) << name << " at " << Describe(*rect) << " lies under the banner at "
                                         << Describe(banner);
    EXPECT_EQ(game->HitAt(rect->center()), name) << "a press at the centre of " << name;
  }

  std::unique_ptr<GameWindowDriver> game;
  Rect banner;
};

// Turns a size into a test name such as 1280x720. Test names may hold letters, digits and
// underscores, so a plain x joins the numbers.
std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class HudWindow : public WindowWithBanner {};

TEST_P(HudWindow, EveryHudButtonDoesItsActionWithTheBannerShowing) {
  PopupView* popups = PopupView::Get();
  ASSERT_NE(popups, nullptr);
  // Each menu button opens its popup, whose own close control closes it again.
  const struct {
    const char* button;
    const char* popup;
    // A pointer to the member, not a copy of the handle, lets each check read the handle as it is
    // at that moment, including one that is filled when the popup opens.
    Platform::Handle<Ombrel::UI::UIPopup> PopupView::*field;
  } menu[] = {{"BtnSetting", "PopupSetting", &PopupView::popupSetting},
              {"BtnInventory", "PopupItems", &PopupView::popupItems},
              {"BtnCategoryBot", "PopupCategoryBot", &PopupView::popupCategoryBot}};
  for (const auto& entry : menu) {
    SCOPED_TRACE(entry.button);
    ExpectReachable(entry.button);
    ASSERT_TRUE(game->Click(entry.button));
    EXPECT_TRUE(Open(popups->*entry.field)) << entry.popup << " opens";
    game->Run(0.8);  // the fade in, and the items popup's short lock of its close button
    ExpectReachable("BtnClose", entry.popup);
    ASSERT_TRUE(game->Click("BtnClose", entry.popup));
    // Checked straight after the click: the popup must count as closed at once, before any further
    // time runs.
    EXPECT_FALSE(Open(popups->*entry.field)) << entry.popup << " closes through its own control";
    game->Run(0.5);
  }

  ExpectReachable("BtnChangeCamera");
  // The starting view is noted rather than assumed, and the second click puts it back for the
  // steps that follow. The hide button is tested in the same way.
  const bool first = Avatar().playerCamera->IsFirst();
  ASSERT_TRUE(game->Click("BtnChangeCamera"));
  EXPECT_NE(Avatar().playerCamera->IsFirst(), first) << "CAM changes the camera";
  ASSERT_TRUE(game->Click("BtnChangeCamera"));

  ExpectReachable("BtnHideCharacter");
  const bool hidden = Avatar().isHideCharacter;
  ASSERT_TRUE(game->Click("BtnHideCharacter"));
  EXPECT_NE(Avatar().isHideCharacter, hidden) << "HIDE hides the character";
  ASSERT_TRUE(game->Click("BtnHideCharacter"));

  const Platform::Vector3 home = Ombrel::Building::HouseController::GetPlayerHouse()->GetPosback();
  // Away from home first, whichever way the walls leave open.
  for (Key key : {Key::W, Key::A, Key::S, Key::D}) {
    // Stops as soon as the avatar is more than 1 away from home. If W is blocked by a wall, A is
    // tried next, then S and D, each held for a second.
    if (Platform::Vector3::Distance(Avatar().transform()->position(), home) > 1.0f) break;
    game->HoldKey(key, 1.0);
  }
  // The loop does not look again after the last key, so the distance is checked here; without it
  // the way home would prove nothing.
  ASSERT_GT(Platform::Vector3::Distance(Avatar().transform()->position(), home), 1.0f) << "the keys walk the avatar";
  ExpectReachable("BtnBackHouse");
  ASSERT_TRUE(game->Click("BtnBackHouse"));
  game->Run(0.3);
  EXPECT_LT(Platform::Vector3::Distance(Avatar().transform()->position(), home), 1.5f) << "HOME brings it back";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1024, 768}, WindowSize{800, 600}),
                         SizeName);

// A fixture of its own lets the popups run at one size more than the HUD buttons, 640 x 360.
class PopupWindow : public WindowWithBanner {};

// Every popup, opened as the game opens it, fits the window clear of the banner and closes through its own control.
TEST_P(PopupWindow, EveryPopupFitsAndClosesThroughItsOwnControl) {
  PopupView* popups = PopupView::Get();
  ASSERT_NE(popups, nullptr);
  // Each row names the popup, the inner panel that must fit the window, and the control that
  // closes it. The isOpen functions read the handle when called, so they see a popup created by
  // the open call.
  const struct {
    const char* popup;
    const char* window;
    const char* close;
    std::function<void()> open;
    std::function<bool()> isOpen;
  } cases[] = {
      {"PopupSetting", "Window", "BtnClose", [] { PopupView::ShowPopupSetting(); },
       [popups] { return Open(popups->popupSetting); }},
      {"PopupItems", "Panel", "BtnClose", [] { PopupView::ShowPopupItems(); },
       [popups] { return Open(popups->popupItems); }},
      {"PopupCategoryBot", "Panel", "BtnClose", [] { PopupView::ShowPopupCategoryBot(); },
       [popups] { return Open(popups->popupCategoryBot); }},
      {"PopupDefensive", "Panel", "BtnClose", [] { PopupView::ShowPopupDefensive(160.0f, 0); },
       [popups] { return Open(popups->popupDefensive); }},
      {"PopupInternetWarning", "Window", "BtnClose", [] { PopupView::ShowPopupInternetWarning(); },
       [popups] { return Open(popups->popupInternetWarning); }},
      {"PopupConfirm", "Window", "ButtonNo",
       [] { PopupView::ShowPopupConfirm("Sell this bot?", "You get $120 for it.", "", "", [] {}, nullptr); },
       [popups] { return popups->popupConfirm && popups->popupConfirm->IsActive(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open();
    // The popup gets 0.8 s to finish appearing before its panel is measured and pressed.
    game->Run(0.8);
    ASSERT_TRUE(c.isOpen());
    // The named inner panel is measured, not the popup as a whole.
    std::optional<Rect> window = game->ControlRect(c.window, c.popup);
    ASSERT_TRUE(window);
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    EXPECT_TRUE(window->xMin() >= 0 && window->yMin() >= 0 && window->xMax() <= screen.xMax() &&
                window->yMax() <= screen.yMax())
        << c.popup << " at " << Describe(*window) << " does not fit the window";
    EXPECT_FALSE(window->Overlaps(banner)) << c.popup << " at " << Describe(*window) << " lies under the banner";
    // A panel that fits is not enough: its close control must also be the first thing hit at its
    // centre, or the player could not leave the popup.
    ExpectReachable(c.close, c.popup);
    ASSERT_TRUE(game->Click(c.close, c.popup));
    EXPECT_FALSE(c.isOpen()) << c.popup << " closes through " << c.close;
    game->Run(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1024, 768}, WindowSize{800, 600},
                                           WindowSize{640, 360}),
                         SizeName);

// A new window size places the banner again at its corner, and the HUD follows it.
TEST(HudWindowResize, TheBannerIsPlacedAgainAndTheMenuStaysClearOfIt) {
  if (!GameWindowDriver::Available()) GTEST_SKIP() << "no display";
  GameWindowDriver game;
  ASSERT_TRUE(game.RunUntilPlaying());
  ASSERT_TRUE(game.RunUntilBannerShown());
  // The banner is 600 wide and keeps 10 from the right edge, so in a window 1280 wide it starts at
  // 1280 - 610 = 670.
  EXPECT_EQ(*game.BannerRect(), (Rect{670, 10, 600, 120}));
  // First a smaller window, where the banner starts at 800 - 610 = 190, then a wide but low one,
  // where it starts at 670 again.
  for (auto [width, height] : {std::pair{800, 600}, {1280, 400}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    game.Resize(width, height);
    // The move may take some frames, so the game runs until the banner stands at its new place,
    // for at most 3 s. The old and new positions differ at each resize, 670 to 190 and back, so a
    // banner that has not moved cannot end the wait.
    ASSERT_TRUE(game.RunUntil(
        [&] {
          std::optional<Rect> banner = game.BannerRect();
          return banner && banner->x == static_cast<float>(width) - 610.0f;
        },
        3.0));
    const Rect banner = *game.BannerRect();
    EXPECT_EQ(banner, (Rect{static_cast<float>(width) - 610.0f, 10, 600, 120}));
    // Two more frames let the HUD react to the banner's new place before the button is measured.
    game.Step(2);
    std::optional<Rect> setting = game.ControlRect("BtnSetting");
    ASSERT_TRUE(setting);
    EXPECT_FALSE(setting->Overlaps(banner)) << Describe(*setting);
    ASSERT_TRUE(game.Click("BtnSetting"));
    EXPECT_TRUE(Open(PopupView::Get()->popupSetting));
    game.Run(0.8);
    // The popup is closed again so that the next size starts with the menu button free to press.
    ASSERT_TRUE(game.Click("BtnClose", "PopupSetting"));
    game.Run(0.5);
  }
}

}  // namespace
