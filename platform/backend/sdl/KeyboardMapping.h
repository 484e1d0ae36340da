#pragma once
// Where the keyboard's virtual fingers touch the screen: the movement joystick (W, A, S, D push a finger from its
// centre towards the edge of its radius) and the jump button (Space holds a finger on it). Screen pixels, origin at
// the bottom left. Data only: the window follows the HUD's touch layout hint once the HUD publishes one (FollowHint);
// until then, and after the HUD withdraws it, the defaults put the joystick at the lower left and jump at the lower
// right of the screen.
#include <optional>

#include "platform/engine/Vector2.h"
#include "platform/input/TouchLayoutHint.h"

namespace Platform::Sdl {

struct KeyboardMapping {
  bool enabled = true;
  Vector2 joystickCentre{180.0f, 180.0f};
  float joystickRadius = 90.0f;
  Vector2 jumpButton{1100.0f, 160.0f};

  static KeyboardMapping DefaultFor(float screenWidth, float screenHeight) {
    KeyboardMapping m;
    float unit = screenHeight > 0.0f ? screenHeight : 720.0f;
    m.joystickCentre = {unit * 0.25f, unit * 0.25f};
    m.joystickRadius = unit * 0.125f;
    m.jumpButton = {screenWidth - unit * 0.25f, unit * 0.22f};
    return m;
  }

  // The hint's joystick and jump point when there is one, else the default for that screen; `enabled` is kept.
  KeyboardMapping FollowHint(const std::optional<TouchLayoutHint>& hint, float screenWidth, float screenHeight) const {
    KeyboardMapping m = DefaultFor(screenWidth, screenHeight);
    m.enabled = enabled;
    if (!hint) return m;
    m.joystickCentre = hint->joystickCentre;
    m.joystickRadius = hint->joystickRadius;
    m.jumpButton = hint->jumpPoint;
    return m;
  }
};

}  // namespace Platform::Sdl
