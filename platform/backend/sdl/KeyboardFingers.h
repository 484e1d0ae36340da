#pragma once
// Lets a desktop player walk and turn at once: the movement keys drive a virtual finger on the joystick while the
// mouse (finger 0) stays free to drag the camera, and Space holds a virtual finger on the jump button. Once per
// frame, Update() turns the held keys into presses, moves and releases on a FingerEventQueue:
//  - the first movement key pressed puts the finger down at the joystick's centre; from the next frame on it sits at
//    centre + direction * radius (W up, S down, A left, D right; diagonals normalised; opposite keys cancel to the
//    centre), so the joystick sees a press and then a drag; releasing every movement key lifts it where it is;
//  - Space puts the jump finger down on the jump button and lifts it when released;
//  - a changed mapping takes effect on the next press; a disabled mapping lifts both fingers.
#include <cstdint>

#include "platform/backend/sdl/FingerEventQueue.h"
#include "platform/backend/sdl/KeyboardMapping.h"

namespace Platform::Sdl {

enum class VirtualKey { Up, Down, Left, Right, Jump };

class KeyboardFingers {
 public:
  static constexpr uint64_t kJoystickSource = 0x4B45590000000001ull;
  static constexpr uint64_t kJumpSource = 0x4B45590000000002ull;

  void SetMapping(const KeyboardMapping& mapping) { mapping_ = mapping; }
  const KeyboardMapping& mapping() const { return mapping_; }
  void SetKey(VirtualKey key, bool down);
  void ReleaseAllKeys();
  void Update(FingerEventQueue& fingers);

 private:
  Vector2 Direction() const;
  bool AnyMovementKey() const { return up_ || down_ || left_ || right_; }

  KeyboardMapping mapping_;
  bool up_ = false, down_ = false, left_ = false, right_ = false, jump_ = false;
  bool joystickDown_ = false;
  bool jumpDown_ = false;
  Vector2 joystickCentre_;
  Vector2 joystickAt_;
};

}  // namespace Platform::Sdl
