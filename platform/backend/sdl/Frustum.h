#pragma once
// The six planes of a camera's view volume, taken from its view-projection matrix (GL clip space, depth -1..1).
// A box is culled only when it lies wholly outside one plane, so anything on screen is always kept; a few boxes
// just outside a corner may be kept too.
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace Platform::Sdl {

class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);
  bool IntersectsBox(Vector3 boxMin, Vector3 boxMax) const;
  bool ContainsPoint(Vector3 p) const { return IntersectsBox(p, p); }

 private:
  struct Plane {
    Vector3 normal;  // points inside
    float distance;
  };
  Plane planes_[6];
};

}  // namespace Platform::Sdl
