/*
 * Leads from a hit's collider to its body and transform, giving null when there is no collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace Platform {

Rigidbody* RaycastHit::rigidbody() const { return collider == nullptr ? nullptr : collider->attachedRigidbody(); }
Transform* RaycastHit::transform() const { return collider == nullptr ? nullptr : collider->transform(); }

}  // namespace Platform
