#include "player/InputChannelSO.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace Ombrel::ScriptableObjects {

// The pad raises this while it is being disabled (the HUD hiding, the scene closing); a listener failing then must
// not stop the pad's own reset.
void InputChannelSO::OnDeactiveJoystick() {
  try {
    JoystickUpdate.Invoke(Platform::Vector2::zero());
  } catch (const std::exception& e) {
    Platform::Log::Warning(std::string("[InputChannel] joystick release handler failed: ") + e.what());
  } catch (...) {
    Platform::Log::Warning("[InputChannel] joystick release handler failed");
  }
}

void InputChannelSO::OnClearEvent() {
  JoystickUpdate.Clear();
  PointerDown.Clear();
  PointerUp.Clear();
  Tap.Clear();
  BeginDrag.Clear();
  SetActiveInput.Clear();
  ForceShowJoystick.Clear();
}

}  // namespace Ombrel::ScriptableObjects
