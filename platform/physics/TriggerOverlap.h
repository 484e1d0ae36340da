#pragma once
// Internal to platform/physics: whether two shapes overlap, for trigger pairs. Triggers need no contact points, so
// instead of Bullet's contact generation (and its penetration solver) a boolean GJK test runs on the shapes' cores
// and margins; a triangle mesh is tested triangle by triangle inside the other shape's bounds.
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Platform::physics_detail {

class TriggerOverlap {
 public:
  static bool Shapes(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                     const btTransform& tb);
};

}  // namespace Platform::physics_detail
