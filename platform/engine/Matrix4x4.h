#pragma once
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

// Column-major 4x4 matrix; m[c][r] is column c, row r. Points are column vectors: M * p.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // Perspective projection mapping view-space +z forward onto clip space (depth -1..1).
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Matrix4x4 inverse() const;  // identity when singular
  float Get(int row, int col) const { return m[col][row]; }
};

}  // namespace Platform
