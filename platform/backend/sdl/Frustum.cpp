#include "platform/backend/sdl/Frustum.h"

#include <initializer_list>

namespace Platform::Sdl {

Frustum::Frustum(const Matrix4x4& m) {
  // Each plane is row 4 plus or minus row 1, 2 or 3 of the matrix.
  auto row = [&](int r) { return Vector3{m.Get(r, 0), m.Get(r, 1), m.Get(r, 2)}; };
  auto rowW = [&](int r) { return m.Get(r, 3); };
  int k = 0;
  for (int r = 0; r < 3; ++r) {
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n = row(3) + row(r) * sign;
      float d = rowW(3) + rowW(r) * sign;
      float len = n.magnitude();
      if (len > 0.0f) {
        n = n / len;
        d /= len;
      }
      planes_[k++] = {n, d};
    }
  }
}

bool Frustum::IntersectsBox(Vector3 lo, Vector3 hi) const {
  for (const Plane& p : planes_) {
    // The box corner furthest along the plane's inward normal.
    Vector3 far{p.normal.x >= 0 ? hi.x : lo.x, p.normal.y >= 0 ? hi.y : lo.y, p.normal.z >= 0 ? hi.z : lo.z};
    if (Vector3::Dot(p.normal, far) + p.distance < 0.0f) return false;
  }
  return true;
}

}  // namespace Platform::Sdl
