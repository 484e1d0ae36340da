#pragma once
// Base of the input controller the environment keeps in its input slot. When the slot is filled the environment calls
// Initialize() once; then, every frame in its Update while the controller is enabled, UpdateInputState(), which
// fills the input state below. The character controller reads that state.
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {

enum class InputButtonNames { Button1 = 0, Jump = 2, Joystick = 24 };
enum class InputButtonPressState { Idle = 0, Down = 1, Up = 2, Pressed = 3 };

struct InputButtonState {
  InputButtonPressState pressState = InputButtonPressState::Idle;
  float pressStartTime = 0.0f;
};

class CubelaneInputController : public Behaviour {
 public:
  float horizontalAxis = 0.0f;
  float verticalAxis = 0.0f;
  bool anyAxisButtonPressed = false;
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  Vector3 screenPos;
  bool focused = true;
  bool button1_dragged = false;
  Vector2 joystickPos;
  std::array<InputButtonState, 32> buttons{};

  InputButtonState& button(InputButtonNames name) { return buttons[static_cast<size_t>(name)]; }

  virtual bool Initialize() { return true; }
  virtual void UpdateInputState() {}
};

}  // namespace Platform
