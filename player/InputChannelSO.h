#pragma once
// The event channel between the attack pad and its listener (the player's camera companion): one shared object that
// the HUD hands to both. Raisers call their event only when it has handlers; OnDeactiveJoystick raises a zero
// JoystickUpdate and keeps a throwing handler from escaping; OnClearEvent drops every handler of all seven events.
// Like any data asset it is one object for the run, found by name (Asset), so the HUD's pad and the avatar's camera
// companion, built by different templates, hold the same channel. Main thread only.
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Vector2.h"

namespace Ombrel::ScriptableObjects {

class InputChannelSO;
using InputChannelRef = std::shared_ptr<InputChannelSO>;

class InputChannelSO {
 public:
  static constexpr const char* kAttackChannel = "InputAttack";
  // The channel asset of that name, made on first use.
  static InputChannelRef Asset(const std::string& name);

  Platform::Event<Platform::Vector2> JoystickUpdate;
  Platform::Event<> PointerDown;
  Platform::Event<> PointerUp;
  Platform::Event<> Tap;
  Platform::Event<> BeginDrag;
  Platform::Event<bool> SetActiveInput;
  Platform::Event<bool> ForceShowJoystick;

  void OnJoystickUpdated(Platform::Vector2 value) { JoystickUpdate.Invoke(value); }
  void OnPointerDown() { PointerDown.Invoke(); }
  void OnPointerUp() { PointerUp.Invoke(); }
  void OnTap() { Tap.Invoke(); }
  void OnBeginDrag() { BeginDrag.Invoke(); }
  void OnSetActiveInput(bool active) { SetActiveInput.Invoke(active); }
  void OnSetShowJoyStick(bool show) { ForceShowJoystick.Invoke(show); }
  void OnDeactiveJoystick();
  void OnClearEvent();
};

}  // namespace Ombrel::ScriptableObjects
