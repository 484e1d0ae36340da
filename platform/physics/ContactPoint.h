#pragma once
#include "platform/engine/Vector3.h"

namespace Platform {

class Collider;

// One point where two solid colliders touch, as the receiving side sees it: the normal points from the other
// collider towards this one (the way this one is pushed); separation is negative while they overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace Platform
