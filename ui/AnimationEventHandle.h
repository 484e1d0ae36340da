#pragma once
// The receiver of the character models' footstep animation event; the game does nothing on a step.
#include "platform/engine/Behaviour.h"

namespace Ombrel::Helper {

class AnimationEventHandle : public Platform::Behaviour {
 public:
  void FootStepEvent() {}
};

}  // namespace Ombrel::Helper
