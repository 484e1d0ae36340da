#pragma once
// Gives a UI button the click sound: at its first frame it binds to btnClick, or to the button on its own object.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Ombrel::Helper {

class SoundClickButton : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Button> btnClick;

  void OnClick();
  void Start() override;
};

}  // namespace Ombrel::Helper
