/*
 * Holds a box's centre and size; each setter stores its value before asking for a rebuild, so
 * DescribeShape already reports the new one.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

namespace Platform {

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  RebuildInWorld();
}

void BoxCollider::SetSize(Vector3 size) {
  // Zero and negative axes are raised too: (2, 0, -1) is stored as (2, 0.001, 0.001).
  size_ = {std::max(size.x, 0.001f), std::max(size.y, 0.001f), std::max(size.z, 0.001f)};
  RebuildInWorld();
}

Collider::Shape BoxCollider::DescribeShape() const {
  Shape s;
  s.kind = ShapeKind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace Platform
