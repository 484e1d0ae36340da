/*
 * Finds the other side's object and transform through its collider; both are nullptr when no
 * collider is set.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"

namespace Platform {

GameObject* Collision::gameObject() const { return collider == nullptr ? nullptr : collider->gameObject(); }
Transform* Collision::transform() const { return collider == nullptr ? nullptr : collider->transform(); }

}  // namespace Platform
