/*
 * Holds a sphere's center and radius and asks for a rebuild on each change, because the built
 * shape has its dimensions fixed in.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace Platform {

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  RebuildInWorld();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.001f);
  RebuildInWorld();
}

Collider::Shape SphereCollider::DescribeShape() const {
  Shape s;
  s.kind = ShapeKind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace Platform
