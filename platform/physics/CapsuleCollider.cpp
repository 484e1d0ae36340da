/*
 * Holds a capsule's dimensions, limits each on its own, and asks for a rebuild after every change.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace Platform {

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  RebuildInWorld();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.001f);
  RebuildInWorld();
}

void CapsuleCollider::SetHeight(float height) {
  // Not compared with the radius, so the setters can be called in any order: height 0.4 stays 0.4
  // beside radius 0.5.
  height_ = std::max(height, 0.0f);
  RebuildInWorld();
}

void CapsuleCollider::SetDirection(int direction) {
  // An axis out of range goes to the nearest end: -1 becomes 0, 5 becomes 2.
  direction_ = std::clamp(direction, 0, 2);
  RebuildInWorld();
}

Collider::Shape CapsuleCollider::DescribeShape() const {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace Platform
