#pragma once
// Hides its object a while after it was shown (real time), for HUD pieces the game only ever shows, such as the alert
// banner and text. Each showing starts the wait again.
#include "platform/engine/Behaviour.h"

namespace Ombrel::UI {

class HideAfterShown : public Platform::Behaviour {
 public:
  float seconds = 3.0f;

  void OnEnable() override { left_ = seconds; }
  void Update() override;

 private:
  float left_ = 0.0f;
};

}  // namespace Ombrel::UI
