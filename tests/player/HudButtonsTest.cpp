#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "player/DualTouchController.h"
#include "tests/player/PlayerHudFixture.h"
#include "world/IGameInputView.h"

namespace PlayerTest {
namespace {

using Platform::InputButtonNames;
using HudButtonsTest = PlayerHudFixture;

TEST_F(HudButtonsTest, EveryButtonStartsAsThePanelSaysAndTheCreativeToolsNeedCreativeMode) {
  for (bool creative : {false, true}) {
    SCOPED_TRACE(creative ? "creative" : "normal");
    // The test framework has already run SetUp once, so each pass closes that world and opens a
    // fresh one; the framework's own TearDown then closes the last.
    TearDown();
    SetUp();
    // Set before Build, as the visibility of BtnCreativeMode is checked straight after it.
    registry->creative_mode = creative;
    Build();
    for (const char* name : {"BtnJump", "BtnBackHouse", "BtnSetting", "BtnInventory", "BtnCategoryBot",
                             "BtnChangeCamera", "BtnHideCharacter", "JoystickAttack", "BtnJoystick", "DefensiveBar"})
      EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"BtnClaim", "BtnSell", "BtnSetupDefensive", "BtnMerge", "PanelCreative"})
      EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Shown("BtnCreativeMode"), creative);
    if (!creative) continue;
    Part("BtnCreativeMode")->GetComponent<Platform::Button>()->Press();
    EXPECT_TRUE(Shown("PanelCreative"));
    Part("BtnAttackMode")->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(view->txtMode->text(), "Atk mode 0") << "no rivals' manager: the mode stays Normal";
  }
}

TEST_F(HudButtonsTest, TheCityAndControllerShowAndHideTheButtonsThroughTheSeam) {
  Build();
  Ombrel::IGameInputView& seam = Ombrel::IGameInputView::Current();
  // The cast to the interface gives both sides the same pointer type, so the same object compares
  // equal.
  ASSERT_EQ(&seam, static_cast<Ombrel::IGameInputView*>(view));
  seam.ShowButtonClaim();
  seam.ShowButtonSell();
  seam.OnShowHideButtonSetupDefensive(true);
  EXPECT_TRUE(Shown("BtnClaim") && Shown("BtnSell") && Shown("BtnSetupDefensive"));
  Part("BtnClaim")->GetComponent<Platform::Button>()->Press();
  EXPECT_FALSE(Shown("BtnClaim")) << "a press hides the claim button before the claim runs";
  // The press above has just hidden the claim button; it is shown again so that HideButtonInteract
  // has two buttons to hide.
  seam.ShowButtonClaim();
  seam.HideButtonInteract();
  EXPECT_FALSE(Shown("BtnClaim") || Shown("BtnSell")) << "leaving any contact hides both";
  // The button starts hidden, so it is switched on by hand to make the hiding by an empty value
  // visible.
  Part("BtnMerge")->SetActive(true);
  seam.ShowButtonMerge(std::nullopt);
  EXPECT_FALSE(Shown("BtnMerge"));

  Part("BtnInventory")->GetComponent<Platform::Button>()->Press();
  Part("BtnCategoryBot")->GetComponent<Platform::Button>()->Press();
  Part("BtnSetting")->GetComponent<Platform::Button>()->Press();
  EXPECT_EQ(popups.opened, (std::vector<std::string>{"Items", "CategoryBot", "Setting"}));

  Platform::Object::Destroy(view->gameObject());
  Step();
  EXPECT_NE(&Ombrel::IGameInputView::Current(), static_cast<Ombrel::IGameInputView*>(view))
      << "a HUD that went is no longer called";
}

TEST_F(HudButtonsTest, BackHouseMovesTheAvatarHomeAndDoesNothingWithoutAHome) {
  auto* avatar = Platform::GameObject::Create("Avatar")->AddComponent<Platform::CubelaneCharacterControllerBase>();
  env->SetCharacterController(avatar);
  avatar->transform()->SetPosition({30.0f, 1.0f, 30.0f});
  Build();
  // Fetched once, before any house exists, and pressed again later: the home is looked up at the
  // press, not when the HUD is built.
  Platform::Button* home = Part("BtnBackHouse")->GetComponent<Platform::Button>();
  home->Press();
  EXPECT_EQ(avatar->transform()->position(), (Platform::Vector3{30.0f, 1.0f, 30.0f})) << "no player house yet";

  HousesTest::HouseController* house = MakeHouse(true, 1, 0, {5.0f, 0.0f, 5.0f});
  Step();
  home->Press();
  EXPECT_EQ(avatar->transform()->position(), house->GetPosback());
}

// The touch controller reads the HUD's own rectangles: a thumb on the drawn joystick walks, and the keyboard's
// layout hint is that same joystick.
TEST_F(HudButtonsTest, TheTouchControllerWalksFromTheDrawnJoystickAndPublishesIt) {
  Build();
  auto* touch = dynamic_cast<Ombrel::Controller::InputHandle::DualTouchController*>(env->input());
  ASSERT_NE(touch, nullptr) << "the HUD's controller sits in the world's input slot";
  const Vector2 stick = CentreOf("BtnJoystick");
  // 50 units from the centre (40 and 30 along the axes), so a base that follows the thumb cannot
  // be mistaken for one at rest.
  const Vector2 pressAt = stick + Vector2{-40.0f, -30.0f};
  input().PressFinger(1, pressAt);
  Step();
  // Straight up by 60 units: the axis reports those 60, while the knob is drawn 140 units out, so
  // the picture does not show the raw drag length.
  input().MoveFinger(1, pressAt + Vector2{0.0f, 60.0f});
  Step(2);
  EXPECT_TRUE(touch->anyAxisButtonPressed);
  EXPECT_FLOAT_EQ(touch->verticalAxis, 60.0f);
  EXPECT_EQ(CentreOf("JoystickBase"), pressAt) << "the picture's base sits where the thumb went down";
  EXPECT_EQ(Part("JoystickPin")->GetComponent<Platform::RectTransform>()->anchoredPosition(), (Vector2{0.0f, 140.0f}))
      << "and its knob 140 units out in the drag's direction";
  ASSERT_TRUE(input().layoutHint().has_value());
  // The hint gives the resting centre, although the base is drawn under the thumb at this moment.
  EXPECT_EQ(input().layoutHint()->joystickCentre, stick);
  EXPECT_EQ(input().layoutHint()->jumpPoint, CentreOf("BtnJump"));

  // The finger is still down and no release is sent, so the walk can end through this flag alone.
  popups.blockTouchScreen = true;
  Step(2);
  EXPECT_FALSE(touch->anyAxisButtonPressed) << "a popup over the touch screen stops the walk at once";
  EXPECT_EQ(CentreOf("JoystickBase"), stick) << "the picture goes back to rest";
}

}  // namespace
}  // namespace PlayerTest
