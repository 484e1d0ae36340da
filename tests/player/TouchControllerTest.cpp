/*
 * Replays scripted finger gestures on a dual-touch controller and checks the input state they
 * leave behind. A case is a list of frames: for each one the fixture sets the popup blocks, feeds
 * the finger events to the input system and steps the engine once, during which a small driver
 * component has the controller read them. The checks run after the last frame only, so a button
 * state that lasts one frame must fall on that frame. Cases share no state, because the fixture is
 * torn down and set up again before each. A separate test covers the layout hint held by the input
 * system.
 */
#include <functional>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "player/DualTouchController.h"
#include "tests/player/ControlsFixture.h"

namespace PlayerTest {

using Ombrel::Controller::InputHandle::DualTouchController;
using Platform::InputButtonNames;
using Platform::InputButtonPressState;
using State = Platform::InputButtonPressState;

// Calls the controller once per frame, as the voxel environment does with its input slot.
class InputDriver : public Platform::Behaviour {
 public:
  // Empty until the fixture assigns it just after adding this component; Update() does nothing
  // while it is empty.
  Platform::Handle<DualTouchController> controller;
  void Update() override {
    if (controller) controller->UpdateInputState();
  }
};

// Screen areas of the layout the table runs on (1000 x 2000 pixels).
const Rect kJoystickArea{0, 0, 400, 400};
const Rect kAttackArea{700, 100, 200, 200};
const Rect kJumpArea{700, 400, 200, 200};
const Rect kSettingArea{900, 1900, 100, 100};
// The middle of the joystick area. The axes count from where the finger went down, so a move to
// Off(kStick, 60, 30) gives (60, 30).
const Vector2 kStick{200, 200};
// Lies in none of the four areas, so a finger put down here steers the camera.
const Vector2 kCamera{500, 1000};
const Vector2 kJump{800, 500};

// One finger event. Positions are absolute screen pixels, not deltas: moves to Off(kCamera, 1, 0)
// and then Off(kCamera, 2, 0) are one pixel each.
struct Op {
  enum Kind { Press, Move, Release, Cancel } kind;
  int finger;
  Vector2 at;
};
// One engine step and what happens just before it. The events are applied in list order, and a
// finger without an event stays where it was, so an empty list means the fingers rest.
struct Frame {
  std::vector<Op> ops;
  // Seconds the step lasts; one long frame stands for a rest that would otherwise take many.
  float dt = 1.0f / 60.0f;
  bool blockTouchScreen = false;
  bool blockAction = false;
  bool blockMenu = false;
};
// The braces fill the members in declaration order, so ops and dt must stay the first two; the
// three blocks keep their false defaults.
Frame F(std::vector<Op> ops, float dt = 1.0f / 60.0f) { return {std::move(ops), dt}; }
// The two flags sit side by side and are easy to swap: (true, false) blocks the whole touch
// screen, (false, true) only the actions, which leaves the camera turning.
Frame Blocked(std::vector<Op> ops, bool touchScreen, bool action) {
  Frame f{std::move(ops)};
  f.blockTouchScreen = touchScreen;
  f.blockAction = action;
  return f;
}
Frame MenuBlocked(std::vector<Op> ops) {
  Frame f{std::move(ops)};
  f.blockMenu = true;
  return f;
}
Op Press(int finger, Vector2 at) { return {Op::Press, finger, at}; }
Op Move(int finger, Vector2 at) { return {Op::Move, finger, at}; }
Op Release(int finger, Vector2 at) { return {Op::Release, finger, at}; }
// Run() passes only the finger number for a cancel, so the position stays empty.
Op Cancel(int finger) { return {Op::Cancel, finger, {}}; }
Vector2 Off(Vector2 p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// What the input state must hold after the last frame; unset fields are not looked at.
struct Expect {
  // An engaged 0.0f is compared, while an unset field is skipped. The cases name these fields with
  // designated initializers, which must follow the declaration order, so moving a field here
  // breaks them.
  std::optional<float> mouseX = std::nullopt;
  std::optional<State> button1 = std::nullopt;
  std::optional<Vector2> axes = std::nullopt;
  std::optional<bool> touchJoystick = std::nullopt;
  std::optional<State> joystick = std::nullopt;
  std::optional<State> jump = std::nullopt;
};

struct Case {
  const char* name;
  std::vector<Frame> frames;
  Expect expect;
};

class TouchControllerTest : public ControlsFixture {
 protected:
  // Also called from inside the test for each case, so whatever is built here must be fully
  // replaced by another call.
  void SetUp() override {
    ControlsFixture::SetUp();
    GameObjectWithController();
  }
  // The four areas are assigned before Initialize() is called, and the driver comes last, so its
  // first update finds a controller that is already set up.
  void GameObjectWithController() {
    auto* go = Platform::GameObject::Create("TouchController");
    controller = go->AddComponent<DualTouchController>();
    controller->btnJoysick = Box("Joystick", canvas, kJoystickArea);
    controller->btnAttack = Box("Attack", canvas, kAttackArea);
    controller->btnJump = Box("Jump", canvas, kJumpArea);
    controller->btnSetting = Box("Setting", canvas, kSettingArea);
    controller->Initialize();
    go->AddComponent<InputDriver>()->controller = controller;
  }
  // The blocks are written on each frame, also when false, so a block ends with its frame unless
  // the next one repeats it. Blocks and events both go in before the step, so the controller meets
  // them together in the same update.
  void Run(const Frame& frame) {
    popups.blockTouchScreen = frame.blockTouchScreen;
    popups.blockAction = frame.blockAction;
    popups.blockMenu = frame.blockMenu;
    for (const Op& op : frame.ops) {
      switch (op.kind) {
        case Op::Press: input().PressFinger(op.finger, op.at); break;
        case Op::Move: input().MoveFinger(op.finger, op.at); break;
        case Op::Release: input().ReleaseFinger(op.finger, op.at); break;
        case Op::Cancel: input().CancelFinger(op.finger); break;
      }
    }
    Step(1, frame.dt);
  }
  State Button(InputButtonNames name) { return controller->button(name).pressState; }

  // Points at the component made by the latest SetUp(); a copy taken before the fixture is rebuilt
  // must not be used afterwards.
  DualTouchController* controller = nullptr;
};

TEST_F(TouchControllerTest, TouchScriptsGiveTheirInputState) {
  // The camera values follow from this 10 px move: the dead zone takes 1 px, the remaining 9 px at
  // 0.3 make 2.7, and a frame covers a quarter of the way there, 0.675. With the finger at rest
  // the target is 0, so three quarters remain, 0.50625; a second 10 px move instead gives 0.50625
  // + 0.675 = 1.18125.
  const Vector2 drag10 = Off(kCamera, 10, 0);
  // The frame of the press does not count towards a hold: 1/60 s + 0.29 s is already about 0.307
  // s, yet that case expects Idle. After a drag the limit is 0.5 s, so a rest of 0.4 s stays
  // Pressed and 0.4 + 0.11 = 0.51 s gives Down. When a touch-screen block ends, the first free
  // frame sets a new joystick origin: the finger is at 60 px then and at 70 px a frame later,
  // which gives an axis of 10, not 70.
  const std::vector<Case> cases = {
      {"one pixel a frame is inside the dead zone",
       {F({Press(0, kCamera)}), F({Move(0, Off(kCamera, 1, 0))}), F({Move(0, Off(kCamera, 2, 0))}),
        F({Move(0, Off(kCamera, 3, 0))})},
       {.mouseX = 0.0f, .button1 = State::Pressed}},
      {"one 10 px move turns by a quarter of 9 px at 0.3 per px",
       {F({Press(0, kCamera)}), F({Move(0, drag10)})},
       {.mouseX = 0.675f, .button1 = State::Pressed}},
      {"a resting camera finger adds no movement",
       {F({Press(0, kCamera)}), F({Move(0, drag10)}), F({})},
       {.mouseX = 0.675f * 0.75f}},
      {"a thumb resting on Jump does not slow the camera drag",
       {F({Press(3, kJump), Press(0, kCamera)}), F({Move(0, drag10)}), F({Move(0, Off(drag10, 10, 0))})},
       {.mouseX = 0.675f * 0.75f + 0.675f}},
      {"a tap released within 0.3 s is a press",
       {F({Press(0, kCamera)}), F({}, 0.1f), F({Release(0, kCamera)}, 0.1f)},
       {.mouseX = 0.0f, .button1 = State::Down}},
      {"a release after 0.3 s is not",
       {F({Press(0, kCamera)}), F({}, 0.2f), F({Release(0, kCamera)}, 0.2f)},
       {.button1 = State::Up}},
      {"a dragged release is not a tap",
       {F({Press(0, kCamera)}), F({Move(0, drag10)}), F({Release(0, drag10)})},
       {.mouseX = 0.0f, .button1 = State::Up}},
      {"resting 0.31 s holds",
       {F({Press(0, kCamera)}), F({}, 0.31f)},
       {.button1 = State::Down}},
      {"resting 0.29 s does not",
       {F({Press(0, kCamera)}), F({}, 0.29f)},
       {.button1 = State::Idle}},
      {"after a drag a rest of 0.4 s does not hold",
       {F({Press(0, kCamera)}), F({Move(0, drag10)}), F({}, 0.4f)},
       {.button1 = State::Pressed}},
      {"after a drag a rest past 0.5 s holds",
       {F({Press(0, kCamera)}), F({Move(0, drag10)}), F({}, 0.4f), F({}, 0.11f)},
       {.mouseX = 0.0f, .button1 = State::Down}},
      {"the joystick finger gives raw pixel offsets",
       {F({Press(1, kStick)}), F({Move(1, Off(kStick, 60, 30))})},
       {.mouseX = 0.0f, .axes = Vector2{60, 30}, .touchJoystick = true, .joystick = State::Down}},
      {"the joystick finger keeps driving outside its area",
       {F({Press(1, kStick)}), F({Move(1, {700, 1000})})},
       {.mouseX = 0.0f, .axes = Vector2{500, 800}, .joystick = State::Down}},
      {"a second finger turns the camera while the first walks",
       {F({Press(1, kStick), Press(2, kCamera)}), F({Move(1, Off(kStick, 50, 0)), Move(2, drag10)})},
       {.mouseX = 0.675f, .axes = Vector2{50, 0}, .touchJoystick = true}},
      {"another finger ending in the joystick area ends the joystick",
       {F({Press(1, kStick), Press(2, kCamera)}), F({Move(1, Off(kStick, 50, 0)), Move(2, {300, 300})}),
        F({Release(2, {300, 300})})},
       {.axes = Vector2{0, 0}, .touchJoystick = false, .joystick = State::Up}},
      {"releasing the joystick finger anywhere ends it",
       {F({Press(1, kStick)}), F({Move(1, {700, 1000})}), F({Release(1, {700, 1000})})},
       {.axes = Vector2{0, 0}, .touchJoystick = false, .joystick = State::Up}},
      {"the jump area presses and releases Jump",
       {F({Press(3, kJump)}), F({Release(3, kJump)})},
       {.button1 = State::Idle, .jump = State::Up}},
      {"a touch on the attack pad is the pad's",
       {F({Press(0, {800, 200})}), F({Move(0, {840, 200})}), F({Release(0, {840, 200})})},
       {.mouseX = 0.0f, .button1 = State::Idle}},
      {"a touch-screen block stops walking, jumping and turning at once",
       {F({Press(1, kStick), Press(2, kCamera), Press(3, kJump)}),
        F({Move(1, Off(kStick, 50, 0)), Move(2, drag10)}), Blocked({Move(1, Off(kStick, 80, 0))}, true, false)},
       {.mouseX = 0.0f, .axes = Vector2{0, 0}, .touchJoystick = false, .joystick = State::Up, .jump = State::Up}},
      {"after a touch-screen block the held finger walks from where it is",
       {F({Press(1, kStick)}), Blocked({Move(1, Off(kStick, 50, 0))}, true, false),
        F({Move(1, Off(kStick, 60, 0))}), F({Move(1, Off(kStick, 70, 0))})},
       {.axes = Vector2{10, 0}, .touchJoystick = true}},
      {"an action block ends the joystick and Jump but the camera still turns",
       {F({Press(1, kStick), Press(2, kCamera), Press(3, kJump)}),
        Blocked({Move(2, drag10)}, false, true)},
       {.mouseX = 0.675f, .axes = Vector2{0, 0}, .touchJoystick = false, .joystick = State::Up, .jump = State::Up}},
      {"under an action block a finger in the joystick area turns the camera",
       {Blocked({Press(1, kStick)}, false, true), Blocked({Move(1, Off(kStick, 10, 0))}, false, true)},
       {.mouseX = 0.675f, .axes = Vector2{0, 0}, .touchJoystick = false}},
      {"a cancelled joystick finger ends the joystick",
       {F({Press(0, kStick)}), F({Move(0, Off(kStick, 50, 0))}), F({Cancel(0)}), F({Press(0, kCamera)}),
        F({Move(0, drag10)})},
       {.mouseX = 0.675f, .axes = Vector2{0, 0}, .touchJoystick = false, .joystick = State::Up}},
      {"a cancelled camera touch is never a tap",
       {F({Press(0, kCamera)}), F({Cancel(0)})},
       {.button1 = State::Up}},
      {"a menu block lets the settings area through to the camera",
       {MenuBlocked({Press(0, {950, 1950})}), MenuBlocked({Release(0, {950, 1950})})},
       {.button1 = State::Down}},
      {"without a menu block the settings area is the button's",
       {F({Press(0, {950, 1950})}, 0.5f), F({Release(0, {950, 1950})})},
       {.button1 = State::Up}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp() once and runs TearDown() after the body, so
    // tearing down first keeps the calls paired. It also drops fingers, timers and smoothed
    // movement left by the previous case.
    TearDown();
    SetUp();
    for (const Frame& frame : c.frames) Run(frame);
    const Expect& e = c.expect;
    if (e.mouseX) {
      // The smoothed value is a product of several float factors, hence a tolerance; the axes
      // below are plain pixel differences.
      EXPECT_NEAR(controller->mouseX, *e.mouseX, 1e-4f);
    }
    if (e.button1) {
      EXPECT_EQ(Button(InputButtonNames::Button1), *e.button1);
    }
    if (e.axes) {
      EXPECT_FLOAT_EQ(controller->horizontalAxis, e.axes->x);
      EXPECT_FLOAT_EQ(controller->verticalAxis, e.axes->y);
      // The flag must agree with the axes: set when either is non-zero, cleared at (0, 0).
      EXPECT_EQ(controller->anyAxisButtonPressed, e.axes->x != 0 || e.axes->y != 0);
    }
    if (e.touchJoystick) {
      EXPECT_EQ(controller->touchJoystick, *e.touchJoystick);
    }
    if (e.joystick) {
      EXPECT_EQ(Button(InputButtonNames::Joystick), *e.joystick);
    }
    if (e.jump) {
      EXPECT_EQ(Button(InputButtonNames::Jump), *e.jump);
    }
  }
}

TEST_F(TouchControllerTest, TheLayoutHintIsTheHudsJoystickAndJumpArea) {
  // One frame with no finger down lets the controller update before the hint is read.
  Step();
  const auto& hint = input().layoutHint();
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->joystickCentre, kJoystickArea.center());
  // Half the 400 px side of the joystick area.
  EXPECT_FLOAT_EQ(hint->joystickRadius, 200.0f);
  EXPECT_EQ(hint->jumpPoint, kJumpArea.center());
  controller->SetEnabled(false);
  EXPECT_FALSE(input().layoutHint().has_value()) << "a hidden HUD gives the keyboard its default layout back";
}

}  // namespace PlayerTest
