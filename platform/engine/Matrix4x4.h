#pragma once
#include <cstring>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

// Column-major 4x4 matrix; m[c][r] is column c, row r. Points are column vectors: M * p.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
    out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
    out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
    out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
    return out;
  }
  // Perspective projection mapping view-space +z forward onto clip space (depth -1..1).
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);

  // Each entry is ((((0 + a0 b0) + a1 b1) + a2 b2) + a3 b3), summed in that order; the four rows of a column are
  // summed side by side in one vector, which gives the same bits as one at a time.
  Matrix4x4 operator*(const Matrix4x4& o) const {
    using Column = float __attribute__((vector_size(16)));
    Column a[4];
    std::memcpy(a, m, sizeof a);
    Matrix4x4 out;
    const auto column = [&](int c) {
      Column sum = {0.0f, 0.0f, 0.0f, 0.0f};
      sum += a[0] * o.m[c][0];
      sum += a[1] * o.m[c][1];
      sum += a[2] * o.m[c][2];
      sum += a[3] * o.m[c][3];
      std::memcpy(out.m[c], &sum, sizeof sum);
    };
    column(0);
    column(1);
    column(2);
    column(3);
    return out;
  }
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  // Each component is ((m0 p.x + m1 p.y) + m2 p.z) + m3 along its row, the three rows side by side.
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    using Column = float __attribute__((vector_size(16)));
    Column a[4];
    std::memcpy(a, m, sizeof a);
    const Column r = a[0] * p.x + a[1] * p.y + a[2] * p.z + a[3];
    return {r[0], r[1], r[2]};
  }
  Matrix4x4 inverse() const;  // identity when singular
  float Get(int row, int col) const { return m[col][row]; }
};

}  // namespace Platform
