/*
 * Plays finger input on an attack pad and checks what it sends through its input channel, how it
 * turns a camera target and how its background fades. Every channel event is written to one
 * journal as text, so a test can compare both the events and their order. Each step of the engine
 * lets the pad see the finger's latest state, so presses, moves and releases are queued first and
 * then stepped.
 */
#include <cmath>

#include "platform/engine/Quaternion.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "player/UIJoystick.h"
#include "tests/player/ControlsFixture.h"

namespace PlayerTest {

using Ombrel::Joystick::UIJoystick;
using Ombrel::ScriptableObjects::InputChannelSO;

// Rounding to whole numbers keeps tiny float errors out of the journal comparisons and turns a
// negative zero into "0".
std::string Rounded(Vector2 v) {
  return "(" + std::to_string(std::lround(v.x)) + "," + std::to_string(std::lround(v.y)) + ")";
}

// The pad on a 200 x 200 area at (700, 100), its knob under a background group, a camera target, and a journal of
// every channel event.
class AttackPadTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    Platform::RectTransform* area = Box("Attack", canvas, {700, 100, 200, 200});
    area->gameObject()->AddComponent<Platform::Image>();
    Platform::RectTransform* background = Box("Background", area, {750, 150, 100, 100});
    group = background->gameObject()->AddComponent<Platform::CanvasGroup>();
    Box("Knob", background, {775, 175, 50, 50});
    target = Platform::GameObject::Create("CameraTarget")->transform();

    channel = std::make_shared<InputChannelSO>();
    channel->JoystickUpdate.Add([this](Vector2 v) { journal.push_back("update" + Rounded(v)); });
    channel->PointerDown.Add([this] { journal.push_back("down"); });
    channel->PointerUp.Add([this] { journal.push_back("up"); });
    channel->Tap.Add([this] { journal.push_back("tap"); });
    channel->BeginDrag.Add([this] { journal.push_back("begin"); });

    pad = area->gameObject()->AddComponent<UIJoystick>();
    pad->_background = group;
    pad->_inputChannelSO = channel;
    pad->eventTrigger = area->gameObject()->AddComponent<Platform::EventTrigger>();
    pad->Awake();  // wiring happens at creation; the fields above stand in for the scene's
    pad->OnSetCameraTargetRotate(target);
  }

  UIJoystick* pad = nullptr;
  Platform::CanvasGroup* group = nullptr;
  Platform::Transform* target = nullptr;
  std::shared_ptr<InputChannelSO> channel;
};

TEST_F(AttackPadTest, AReleaseWithinTwoTenthsOfASecondIsATapAndALongerPressBeginsADrag) {
  struct Case {
    const char* name;
    std::vector<float> heldFrames;  // frame times from the press frame to the frame before the release
    std::vector<std::string> journal;
  };
  // A press ends in one of three ways: 0.1 + 0.1 s is still a tap, 0.1 + 0.11 s is too long for a
  // tap but is released before a drag begins, and further held frames produce "begin" without any
  // movement.
  const std::vector<Case> cases = {
      {"released at 0.2 s", {0.1f, 0.1f}, {"down", "tap"}},
      {"released at 0.21 s", {0.1f, 0.11f}, {"down", "up"}},
      {"held past 0.2 s", {0.1f, 0.1f, 0.1f, 0.1f}, {"down", "begin", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is rebuilt by hand so that no press time or alpha carries over between cases.
    // The calls stay paired with the framework's own SetUp before the test and TearDown after it.
    TearDown();
    journal.clear();  // the old pad's release on teardown
    SetUp();
    input().PressFinger(0, {800, 200});
    for (float dt : c.heldFrames) Step(1, dt);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "pressed";
    input().ReleaseFinger(0, {800, 200});
    Step();
    EXPECT_EQ(journal, c.journal);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "back to rest";
  }
}

TEST_F(AttackPadTest, DraggingTurnsTheCameraTargetWithinItsLimitsAndReportsTheTurn) {
  input().PressFinger(0, {800, 200});
  Step();
  input().MoveFinger(0, {850, 180});  // past the drag threshold: begin-drag, then a drag of (50, -20)
  Step();
  // A tenth of a degree per pixel, pitch first: 20 pixels down give 2 and 50 pixels right give 5.
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "update(2,5)"}));
  Platform::Vector3 euler = target->localEulerAngles();
  EXPECT_NEAR(euler.x, 2.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 5.0f, 1e-3f);

  // The turn follows the movement since the last frame, (1000, 2000), which asks for -200 of pitch
  // and 100 of yaw. Added to the earlier 2 and 5 this would be -198 and 105, held at -45 and 90;
  // the pitch reads back as 315.
  input().MoveFinger(0, {1850, 2180});  // a huge drag: yaw and pitch stop at their limits
  Step();
  euler = target->localEulerAngles();
  EXPECT_NEAR(euler.x, 360.0f - 45.0f, 1e-2f);
  EXPECT_NEAR(euler.y, 90.0f, 1e-2f);
  EXPECT_EQ(journal.back(), "update(-200,100)") << "the event carries the asked turn, not the clamped one";
}

TEST_F(AttackPadTest, DisablingThePadReleasesItAndTurnsTheTargetBack) {
  input().PressFinger(0, {800, 200});
  Step();
  input().MoveFinger(0, {850, 200});
  Step();
  // Drops the press and drag events, so what follows comes from disabling alone.
  journal.clear();
  pad->SetEnabled(false);
  // The release happens inside SetEnabled, with no step in between, and sends a zero turn but no
  // "up".
  EXPECT_EQ(journal, (std::vector<std::string>{"update(0,0)"}));
  EXPECT_FALSE(pad->IsDrag);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  Platform::Vector3 euler = target->eulerAngles();
  EXPECT_NEAR(euler.y, 0.0f, 1e-3f);

  // Joins the journal's handler on the same event; its exception must not leave SetEnabled.
  channel->JoystickUpdate.Add([](Vector2) { throw std::runtime_error("listener gone"); });
  pad->SetEnabled(true);
  EXPECT_NO_THROW(pad->SetEnabled(false)) << "a failing listener does not stop the release";
}

}  // namespace PlayerTest
