#pragma once
// Hides its object a while after it was shown (real time), for HUD pieces the game only ever shows, such as the alert
// banner and text. Each showing starts the wait again: activating the object, or Show on an object already shown.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Ombrel::UI {

class HideAfterShown : public Platform::Behaviour {
 public:
  float seconds = 3.0f;

  // Activates the object; a hider on it starts its wait again even when the object was shown already.
  static void Show(Platform::GameObject* object);

  void OnEnable() override { left_ = seconds; }
  void Update() override;

 private:
  float left_ = 0.0f;
};

}  // namespace Ombrel::UI
