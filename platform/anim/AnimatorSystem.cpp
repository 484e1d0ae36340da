#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"

namespace Platform {

void AnimatorSystem::Register(Animator* animator) {
  if (animator != nullptr) animators_.emplace_back(animator);
}

void AnimatorSystem::OnTweens() {
  const float dt = Time::deltaTime();
  const size_t count = animators_.size();  // animators woken by an event first step next frame
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i].get()) a->Advance(dt);
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace Platform
