/*
 * Turns the frame's touches into axes, camera deltas and button states. UpdateInputState applies
 * the popup gates, then sends each finger by its phase to a handler that tries the joystick and
 * attack areas before treating it as a camera or tap finger. The joystick is bound to one finger
 * id, while pressTime, dragged and lastTouchPos are a single set shared by the other fingers.
 * These fields carry a gesture from frame to frame, so the handlers depend on what earlier phases
 * left in them.
 */
#include "player/DualTouchController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransformUtility.h"
#include "world/IPopupView.h"

namespace Ombrel::Controller::InputHandle {

using Platform::InputButtonNames;
using Platform::InputButtonPressState;
using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

namespace {

// A finger delta with the dead zone taken off: values within the threshold become 0.
float ShrinkTowardsZero(float delta, float threshold) {
  // With a threshold of 5, a delta of 4 gives 0, 8 gives 3 and -8 gives -3. Taking the threshold
  // off, rather than just cutting below it, lets movement grow from 0 without a jump.
  if (std::abs(delta) <= threshold) return 0.0f;
  return delta > 0.0f ? delta - threshold : delta + threshold;
}

bool Held(const Platform::InputButtonState& state) {
  return state.pressState == InputButtonPressState::Down || state.pressState == InputButtonPressState::Pressed;
}

}  // namespace

bool DualTouchController::Initialize() {
  CubelaneInputController::Initialize();
  canvasGroup = GetComponent<Platform::CanvasGroup>();
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  return true;
}

bool DualTouchController::IsTouchOfJoystick(const Touch& touch) const {
  // The flag is needed beside the id: id_touch_joystick starts at 0 and keeps its last value after
  // release, so the id alone could match a finger that does not own the joystick.
  return touchJoystick && touch.fingerId == id_touch_joystick;
}

bool DualTouchController::InArea(const Platform::Handle<Platform::RectTransform>& area, Vector2 point) {
  return area && Platform::RectTransformUtility::RectangleContainsScreenPoint(area.get(), point, nullptr);
}

void DualTouchController::UpdateInputState() {
  // Published ahead of the gates, so the hint stays current while input is switched off or a popup
  // blocks it.
  PublishLayoutHint();
  if (!canAction) return;
  IPopupView& popups = IPopupView::Current();
  if (popups.AnyPopupShowBlockTouchScreen()) {
    button1_dragged = false;
    horizontalAxis = verticalAxis = 0.0f;
    anyAxisButtonPressed = false;
    mouseX = mouseY = 0.0f;
    EndJoystickAndJump();
    return;
  }
  // Read once, so all fingers of this frame are judged by the same popup state.
  const Blocks blocks{popups.AnyPopupShowBlockAction(), popups.AnyPopupShowBlockMenu()};
  if (blocks.action) EndJoystickAndJump();

  screenPos = Platform::Input::mousePosition();
  focused = true;
  const std::vector<Touch>& touches = Platform::Input::touches();
  cameraDraggedThisFrame_ = false;
  for (const Touch& touch : touches) {
    screenPos = {touch.position.x, touch.position.y, 0.0f};
    HandleTouch(touch, blocks);
    button1_dragged = dragged;
  }
  // A frame in which no finger moved the camera is a zero delta: the smoothed turn runs out instead of holding its
  // last value while the camera finger rests.
  if (!cameraDraggedThisFrame_) {
    // This is DragCamera's smoothing with a new delta of 0: at a factor of 0.5, a turn of 8 runs
    // 4, 2, 1 over the next frames.
    mouseX *= Tuning::kDragSmoothing;
    mouseY *= Tuning::kDragSmoothing;
  }
  // Comes after the touches, so a joystick finger lifted in this frame has its axes cleared in
  // this same frame.
  if (!(touchJoystick && !touches.empty())) {
    anyAxisButtonPressed = false;
    horizontalAxis = verticalAxis = 0.0f;
    joystickPos = Vector2::zero();
  }
}

void DualTouchController::HandleTouch(const Touch& touch, Blocks blocks) {
  switch (touch.phase) {
    case TouchPhase::Began: OnBegan(touch, blocks); break;
    case TouchPhase::Moved: OnMoved(touch, blocks); break;
    case TouchPhase::Stationary: OnStationary(touch, blocks); break;
    case TouchPhase::Ended: OnEnded(touch, blocks, false); break;
    case TouchPhase::Canceled: OnEnded(touch, blocks, true); break;
  }
}

void DualTouchController::OnBegan(const Touch& touch, Blocks blocks) {
  const Vector2 at = touch.position;
  if (!blocks.action) {
    if (InArea(btnJoysick, at)) {
      joystickPos = at;
      touchJoystick = true;
      // Ownership goes by finger id, so the finger keeps driving after it slides out of the
      // joystick area.
      id_touch_joystick = touch.fingerId;
      return;
    }
    if (InArea(btnAttack, at)) return;  // the attack pad takes it through its own pointer events
    if (InArea(btnJump, at)) {
      button(InputButtonNames::Jump).pressState = InputButtonPressState::Down;
      return;
    }
  }
  if (!blocks.menu && InArea(btnSetting, at)) return;
  // Whatever no area took starts a possible tap, hold or drag; the early returns above leave the
  // timing of another finger's gesture alone.
  const float now = Platform::Time::time();
  button(InputButtonNames::Button1).pressStartTime = now;
  pressTime = now;
  dragged = false;
  lastTouchPos = at;
}

bool DualTouchController::TakeByActionArea(const Touch& touch, Blocks blocks) {
  if (blocks.action) return false;
  // The joystick's owner is taken wherever it is. The jump area is not tested here, so a finger
  // moving across it turns the camera.
  if (InArea(btnJoysick, touch.position) || IsTouchOfJoystick(touch)) {
    DriveJoystick(touch);
    return true;
  }
  return InArea(btnAttack, touch.position);
}

void DualTouchController::OnMoved(const Touch& touch, Blocks blocks) {
  if (TakeByActionArea(touch, blocks)) return;
  DragCamera(touch);
}

void DualTouchController::OnStationary(const Touch& touch, Blocks blocks) {
  if (TakeByActionArea(touch, blocks)) return;
  if (dragged) {
    // After a drag the finger must rest longer than kDragRestTime before it can count as held.
    // With a limit of 0.1 s and frames of 0.04 s, the sums 0.04 and 0.08 return and 0.12 goes on
    // to the hold test.
    pressStationary += Platform::Time::deltaTime();
    if (pressStationary <= Tuning::kDragRestTime) return;
    dragged = false;
    pressStationary = 0.0f;
  }
  HoldTest(touch);
}

void DualTouchController::HoldTest(const Touch& touch) {
  // DragCamera renews pressTime, so after a drag the hold is timed from the last movement, not
  // from touch-down.
  if (Platform::Time::time() - pressTime > Tuning::kTapTime) {
    pressStationary = 0.0f;
    mouseX = mouseY = 0.0f;
    button(InputButtonNames::Button1).pressState = InputButtonPressState::Down;
  }
  lastTouchPos = touch.position;
}

void DualTouchController::OnEnded(const Touch& touch, Blocks blocks, bool cancelled) {
  const Vector2 at = touch.position;
  if (!blocks.action) {
    // The owner releases the joystick even when it lifts outside the area; without the id test the
    // joystick would stay held.
    if (InArea(btnJoysick, at) || IsTouchOfJoystick(touch)) {
      touchJoystick = false;
      button(InputButtonNames::Joystick).pressState = InputButtonPressState::Up;
      return;
    }
    if (InArea(btnJump, at)) {
      button(InputButtonNames::Jump).pressState = InputButtonPressState::Up;
      return;
    }
    if (InArea(btnAttack, at)) return;
  }
  // The settings area is looked at here without taking the touch: its button reacts through its own click.
  mouseX = mouseY = 0.0f;
  // With a tap time of 0.2 s, lifting after 0.15 s without a drag gives Down, while lifting after
  // 0.25 s gives Up and ends the hold that HoldTest began.
  const bool tap = !cancelled && !dragged && Platform::Time::time() - pressTime < Tuning::kTapTime;
  button(InputButtonNames::Button1).pressState = tap ? InputButtonPressState::Down : InputButtonPressState::Up;
}

// A finger that reaches the joystick without owning it (it went down elsewhere, or its joystick was ended under a
// popup) starts a new drive where it is, instead of measuring from a touch-down point that no longer exists.
void DualTouchController::DriveJoystick(const Touch& touch) {
  if (!touchJoystick) {
    joystickPos = touch.position;
    id_touch_joystick = touch.fingerId;
  }
  button(InputButtonNames::Joystick).pressState = InputButtonPressState::Down;
  touchJoystick = true;
  // A finger that started at (200, 150) and is now at (230, 140) gives axes of 30 and -10; they
  // are not normalised here.
  horizontalAxis = touch.position.x - joystickPos.x;
  verticalAxis = touch.position.y - joystickPos.y;
  anyAxisButtonPressed = true;
}

void DualTouchController::DragCamera(const Touch& touch) {
  cameraDraggedThisFrame_ = true;
  pressTime = Platform::Time::time();
  const float dx = ShrinkTowardsZero(touch.deltaPosition.x, dragThreshold);
  const float dy = ShrinkTowardsZero(touch.deltaPosition.y, dragThreshold);
  // At least 1, because the size is a divisor below.
  const float width = static_cast<float>(std::max(1, Platform::Screen::width()));
  const float height = static_cast<float>(std::max(1, Platform::Screen::height()));
  const float keep = Tuning::kDragSmoothing;
  // Dividing by the screen size makes the turn follow the share of the screen crossed rather than
  // the pixel count. With a factor of 0.5, a steady scaled delta of 8 gives 4, 6, 7 and closes in
  // on 8.
  mouseX = keep * mouseX + (1.0f - keep) * dx * (rotationSpeed * Tuning::kDragWidthFactor / width);
  mouseY = keep * mouseY + (1.0f - keep) * dy * (rotationSpeed * Tuning::kDragHeightFactor / height);
  button(InputButtonNames::Button1).pressState = InputButtonPressState::Pressed;
  // lastTouchPos is renewed right after this test, so the distance is that of one step, not the
  // whole way from touch-down.
  if (Vector2::Distance(touch.position, lastTouchPos) > Tuning::kDraggedDistance) dragged = true;
  lastTouchPos = touch.position;
}

void DualTouchController::EndJoystickAndJump() {
  // Only what is held goes to Up, so running this on every blocked frame leaves a button that is
  // not held as it was.
  if (touchJoystick) {
    touchJoystick = false;
    button(InputButtonNames::Joystick).pressState = InputButtonPressState::Up;
  }
  Platform::InputButtonState& jump = button(InputButtonNames::Jump);
  if (Held(jump)) jump.pressState = InputButtonPressState::Up;
}

void DualTouchController::PublishLayoutHint() const {
  if (!btnJoysick || !btnJump) return;
  Platform::Vector3 corners[4];
  btnJoysick->GetWorldCorners(corners);
  Platform::TouchLayoutHint hint;
  // Corners 0 and 2 are diagonal opposites. For (100, 100) and (300, 260) the centre is (200,
  // 180), and the radius is half the shorter side, 80.
  hint.joystickCentre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  hint.joystickRadius = std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y) * 0.5f;
  // Reuses the same array, so the joystick values must be worked out before this call.
  btnJump->GetWorldCorners(corners);
  hint.jumpPoint = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  Platform::Input::SetLayoutHint(hint);
}

void DualTouchController::OnDisable() { Platform::Input::ClearLayoutHint(); }

}  // namespace Ombrel::Controller::InputHandle
