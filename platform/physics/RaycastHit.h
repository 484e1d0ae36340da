#pragma once
#include "platform/engine/Vector3.h"

namespace Platform {

class Collider;
class Rigidbody;
class Transform;

// The nearest surface a ray met. collider is valid until the end of the frame at least (destruction is deferred).
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace Platform
