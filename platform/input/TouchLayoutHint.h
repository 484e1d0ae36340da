#pragma once
// Where the game's touch controls sit on the screen, for input that has to pretend to be a finger: a keyboard that
// walks with W, A, S, D pushes a finger from joystickCentre towards the edge of joystickRadius, and Space presses
// jumpPoint. Screen pixels, origin at the bottom left. The HUD publishes it while it is laid out; without it a window
// backend keeps its own default layout.
#include "platform/engine/Vector2.h"

namespace Platform {

struct TouchLayoutHint {
  Vector2 joystickCentre;
  float joystickRadius = 0.0f;
  Vector2 jumpPoint;

  constexpr bool operator==(const TouchLayoutHint&) const = default;
};

}  // namespace Platform
