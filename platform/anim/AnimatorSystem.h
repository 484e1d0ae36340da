#pragma once
// Steps every live animator once per frame, in the engine's tween phase, on game time (so animation follows the
// time scale and stops at 0), in the order the animators woke. Animators register themselves when they wake;
// destroyed ones drop out.
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"

namespace Platform {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  void OnTweens() override;
  void Register(Animator* animator);
  int animatorCount() const { return static_cast<int>(animators_.size()); }

 private:
  std::vector<Handle<Animator>> animators_;
};

}  // namespace Platform
