#include "player/InputChannelSO.h"

#include <exception>
#include <map>
#include <string>

#include "platform/engine/Log.h"

namespace Ombrel::ScriptableObjects {

InputChannelRef InputChannelSO::Asset(const std::string& name) {
  static std::map<std::string, InputChannelRef> assets;
  InputChannelRef& channel = assets[name];
  if (!channel) channel = std::make_shared<InputChannelSO>();
  return channel;
}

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
