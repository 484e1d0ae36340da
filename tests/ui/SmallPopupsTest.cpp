/*
 * Tests small UI pieces on a running engine: the settings popup's volume toggles, canvas scaling
 * by screen shape, the preview camera, a gliding follower and links in text. The settings fixture
 * puts in a fake save store, starts a new game and registers a bare popup template, which
 * PopupView uses when the popup is asked for. The helper tests build plain objects, change one
 * input, step the engine so the components react, and read the result.
 */
#include "platform/audio/ToneGenerator.h"
#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/PopupFixture.h"
#include "tests/support/StateFixture.h"
#include "ui/CameraOrthographicPreview.h"
#include "ui/CanvasHelpers.h"
#include "ui/FollowTarget.h"
#include "ui/GameAudio.h"
#include "ui/LinkOpener.h"
#include "ui/popups/SettingPopup.h"

namespace {

using PopupTest::PopupView;
using Platform::GameObject;

class SettingPopupTest : public PopupTest::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Ombrel::ISaveFileStore::Set(&store);
    Ombrel::PlayerData::NewGame("settings");
    audio = GameObject::Create("GameAudio")->AddComponent<Ombrel::GameAudio>();
    // Half a second of sound is long enough for the click to be still playing when the test looks
    // at its channel.
    audio->clickSound = Platform::ToneGenerator::Make("click", {.seconds = 0.5f, .sampleRate = 1000});
    Platform::TemplateRegistry::Register(PopupTest::Names::kSetting, [] {
      auto* root = Platform::RectTransform::Create("Settings", static_cast<Platform::Transform*>(nullptr));
      auto* popup = root->gameObject()->AddComponent<Ombrel::UI::SettingPopup>();
      popup->togMusic = Platform::RectTransform::Create("Music", root)->gameObject()->AddComponent<Platform::Toggle>();
      popup->togSound = Platform::RectTransform::Create("Sound", root)->gameObject()->AddComponent<Platform::Toggle>();
      // The template starts inactive, so the popup appears only when it is opened.
      root->gameObject()->SetActive(false);
      return root->gameObject();
    });
  }
  // The player data is unloaded while the fake store is still set. The store pointer is then
  // cleared, because the store is a member of this fixture and dies with it.
  void TearDown() override {
    PopupFixture::TearDown();
    Ombrel::PlayerData::Unload();
    Ombrel::ISaveFileStore::Set(nullptr);
  }
  // Null until the popup has been created, or if the view holds another type, so tests check it
  // before use.
  Ombrel::UI::SettingPopup* popup() { return dynamic_cast<Ombrel::UI::SettingPopup*>(view->popupSetting.get()); }
  Ombrel::PlayerData& player() { return *Ombrel::PlayerData::Get(); }

  StateTest::FakeSaveStore store;
  Ombrel::GameAudio* audio = nullptr;
};

TEST_F(SettingPopupTest, TogglesShowTheVolumesAtTheFirstOpeningAndSetThemToOneOrZero) {
  // 0.4 shows as on but is not a value a toggle sets. If showing the state ran the handler, the
  // volume would jump to 1 and the check below would catch it.
  player().music_volume = 0.4f;
  player().sfx_volume = 0.0f;
  PopupView::ShowPopupSetting();
  Step();
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->togMusic->isOn());
  EXPECT_FALSE(popup()->togSound->isOn());
  EXPECT_FLOAT_EQ(player().music_volume, 0.4f) << "showing the state raises no handler";
  EXPECT_TRUE(AllBlocked());

  Ombrel::GameAudio::PlayBGMusic();
  audio->musicBG = {};
  popup()->togSound->SetIsOn(true);
  EXPECT_FLOAT_EQ(player().sfx_volume, 1.0f);
  ASSERT_NE(audio->GetChannel("button_click"), nullptr);
  EXPECT_TRUE(audio->GetChannel("button_click")->isPlaying()) << "the click plays once sound is on";
  popup()->togMusic->SetIsOn(false);
  EXPECT_FLOAT_EQ(player().music_volume, 0.0f);

  popup()->Hide(true);
  // The volume now disagrees with the toggle left off, so a popup that read the volumes again at
  // this opening would turn it on.
  player().music_volume = 1.0f;
  PopupView::ShowPopupSetting();
  Step();
  EXPECT_FALSE(popup()->togMusic->isOn()) << "later openings keep the toggles as the player left them";
}

class HelpersTest : public StateTest::StateFixture {
 protected:
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
};

TEST_F(HelpersTest, CanvasScalingByAspectAndThePreviewCameraSize) {
  // The shape decides the match: in portrait, 1080x2400 (height 2.22 times the width) gives 1 and
  // 1080x1920 (1.78 times) gives 0. In landscape, 1280x720 gives 1, while 1000x1400, taller than
  // wide, gives 0.
  const struct {
    int width, height;
    Pellor::Helper::Orientation_Type type;
    float match;
  } cases[] = {{1080, 2400, Pellor::Helper::Orientation_Type::Portrait, 1.0f},
               {1080, 1920, Pellor::Helper::Orientation_Type::Portrait, 0.0f},
               {1280, 720, Pellor::Helper::Orientation_Type::Landscape, 1.0f},
               {1000, 1400, Pellor::Helper::Orientation_Type::Landscape, 0.0f}};
  GameObject* canvas = GameObject::Create("Canvas");
  auto* scaler = canvas->AddComponent<Platform::CanvasScaler>();
  auto* helper = canvas->AddComponent<Pellor::Helper::CanvasHelpers>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    helper->orientation_Type = c.type;
    // Neither expected value, so a helper that does nothing fails in each case.
    scaler->SetMatchWidthOrHeight(0.5f);
    input().SetScreenSize(c.width, c.height);
    Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
  }

  // The last case left the screen at 1000x1400; the preview size below is checked for 1080x1920.
  input().SetScreenSize(1080, 1920);
  GameObject* rig = GameObject::Create("PreviewCamera");
  auto* camera = rig->AddComponent<Platform::Camera>();
  rig->AddComponent<Pellor::Helper::CameraOrthographicPreview>();
  Step(15);
  EXPECT_TRUE(camera->orthographic());
  EXPECT_NEAR(camera->orthographicSize(), 2.13f, 0.01f);
}

TEST_F(HelpersTest, AGlidingFollowerSpeedsUpUntilItsTargetSpeed) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({100.0f, 0.0f, 0.0f});
  auto* follow = GameObject::Create("Follower")->AddComponent<Pellor::Helper::FollowTarget>();
  follow->target = target->transform();
  follow->isFollowTarget = true;
  follow->speed = 1.0f;
  follow->speedTarget = 1.5f;
  float lastStep = 0.0f;
  float lastX = 0.0f;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    const float x = follow->transform()->position().x;
    // The share of the remaining gap closed in this frame: going from 20 to 28 closes 8 of 80, or
    // 0.1. The plain distance would shrink as the follower nears its target and hide the growing
    // speed.
    const float step = (x - lastX) / (100.0f - lastX);
    EXPECT_GT(step, lastStep - 1e-6f);
    lastStep = step;
    lastX = x;
  }
  Step(40);
  EXPECT_GE(follow->speed, 1.5f);
  // The last increase may pass the target a little, up to 1.545 here.
  EXPECT_LT(follow->speed, 1.5f * 1.03f) << "it stops growing once it reaches the target speed";
}

// Only http and https addresses are opened, and only those are logged as opened.
TEST_F(HelpersTest, LinkOpenerOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // Records the addresses in place of opening them. The lambda refers to the local vector, so the
  // opener is reset before the test ends.
  Platform::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  GameObject* canvas = GameObject::Create("Canvas");
  Platform::RectTransform::Ensure(canvas);
  canvas->AddComponent<Platform::Canvas>();
  auto* rect = Platform::RectTransform::Create("Terms", canvas->transform());
  rect->SetSizeDelta({600.0f, 80.0f});
  auto* text = rect->gameObject()->AddComponent<Platform::Text>();
  auto* opener = rect->gameObject()->AddComponent<LinkOpener>();
  const struct {
    const char* address;
    bool opens;
  } cases[] = {{"https://example.com/privacy", true}, {"file:///etc/passwd", false}, {"x; rm -rf ~", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    opened.clear();
    text->SetText(std::string("<link=\"") + c.address + "\">Privacy</link>");
    // Lets the new text be laid out before its character boxes are read.
    Step();
    const Platform::TextCharacterInfo& first = text->textInfo().characterInfo.front();
    const Platform::Vector3 at = rect->transform()->position();
    // Points the mouse at the middle of the first character, which lies inside the link. The
    // character boxes are relative to the text's position, so that is added.
    engine->GetSystem<Platform::InputSystem>().SetMousePosition(
        {at.x + (first.bottomLeft.x + first.topRight.x) / 2, at.y + (first.bottomLeft.y + first.topRight.y) / 2});
    StateTest::LogCapture log;
    // The event is empty, so the clicked spot has to come from the mouse position set above.
    opener->OnPointerClick({});
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(log.Contains("Link opened: "), c.opens);
  }
  Platform::Application::SetUrlOpener(nullptr);
}

}  // namespace
