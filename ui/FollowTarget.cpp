/*
 * Moves its object to the target once per frame, either by jumping there or by easing with a
 * growing speed.
 */
#include "ui/FollowTarget.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Pellor::Helper {

void FollowTarget::Update() {
  if (update_Type != Update_Type::Update) return;
  if (instanceFollow) {
    InstanceFollow();
  } else {
    Following();
  }
}

void FollowTarget::InstanceFollow() {
  if (!target) return;
  transform()->SetPosition(target->position());
  if (isFollowRotate) transform()->SetLocalRotation(target->rotation());
}

// Both steps use the physics step, though they run once per frame.
void FollowTarget::Following() {
  if (!target || !isFollowTarget) return;
  const float step = Platform::Time::fixedDeltaTime();
  // At a step of 0.02 and speed 5 each frame covers 0.1 of the remaining distance; the upper clamp
  // prevents overshooting.
  const float t = std::clamp(step * speed, 0.0f, 1.0f);
  const Platform::Vector3 from = transform()->position();
  transform()->SetPosition(from + (target->position() - from) * t);
  // Growth is proportional to speed, so a speed of 0 stays 0.
  if (speed < speedTarget) speed += step * speed;
}

}  // namespace Pellor::Helper
