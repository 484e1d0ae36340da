/*
 * Compares the keys held with the virtual fingers already down and sends the finger events that
 * close the gap. SetKey and ReleaseAllKeys change only the key flags; nothing reaches the queue
 * until the next Update.
 */
#include "platform/backend/sdl/KeyboardFingers.h"

namespace Platform::Sdl {

void KeyboardFingers::SetKey(VirtualKey key, bool down) {
  switch (key) {
    case VirtualKey::Up: up_ = down; break;
    case VirtualKey::Down: down_ = down; break;
    case VirtualKey::Left: left_ = down; break;
    case VirtualKey::Right: right_ = down; break;
    case VirtualKey::Jump: jump_ = down; break;
  }
}

void KeyboardFingers::ReleaseAllKeys() { up_ = down_ = left_ = right_ = jump_ = false; }

Vector2 KeyboardFingers::Direction() const {
  // Up and Right together give (1, 1), normalised to about (0.71, 0.71); with a radius of 90 the
  // finger then sits about 64 pixels right of the centre and 64 above it.
  Vector2 d{(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f), (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)};
  return d.normalized();
}

void KeyboardFingers::Update(FingerEventQueue& fingers) {
  bool wantJoystick = mapping_.enabled && AnyMovementKey();
  if (wantJoystick && !joystickDown_) {
    // The centre is copied at the press, so a mapping that changes during a drag does not shift
    // the point the drag is measured from.
    joystickCentre_ = mapping_.joystickCentre;
    joystickAt_ = joystickCentre_;
    fingers.Press(kJoystickSource, joystickAt_);
    joystickDown_ = true;
  } else if (wantJoystick) {
    joystickAt_ = joystickCentre_ + Direction() * mapping_.joystickRadius;
    fingers.Move(kJoystickSource, joystickAt_);
  } else if (joystickDown_) {
    fingers.Release(kJoystickSource, joystickAt_);
    joystickDown_ = false;
  }

  bool wantJump = mapping_.enabled && jump_;
  if (wantJump && !jumpDown_) {
    fingers.Press(kJumpSource, mapping_.jumpButton);
    jumpDown_ = true;
  } else if (!wantJump && jumpDown_) {
    fingers.Release(kJumpSource, mapping_.jumpButton);
    jumpDown_ = false;
  }
}

}  // namespace Platform::Sdl
