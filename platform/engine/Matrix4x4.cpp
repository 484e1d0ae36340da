/*
 * Builds perspective projections, applies matrices to points with the divide by w, and inverts
 * matrices. Perspective puts view depth into w, and MultiplyPoint divides by it, so the two
 * together give normalized coordinates. The inverse works for any matrix whose determinant is not
 * close to zero, projections included.
 */
#include "platform/engine/Matrix4x4.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace Platform {

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float n, float f) {
  Matrix4x4 out;
  float c = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
  // A new matrix starts as the identity, so it is cleared first; a leftover 1 in m[3][3] would be
  // added to w.
  for (auto& col : out.m)
    for (float& v : col) v = 0.0f;
  out.m[0][0] = c / aspect;
  out.m[1][1] = c;
  // With n = 1 and f = 3 the depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3
  // / 3 = 1.
  out.m[2][2] = (f + n) / (f - n);
  out.m[2][3] = 1.0f;
  out.m[3][2] = -2.0f * f * n / (f - n);
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
  float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
  float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
  float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
  // Under a perspective matrix w is the view depth, so a point in the camera plane has w = 0 and
  // comes back undivided.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion on the flat column-major array.
  const float* a = &m[0][0];
  // Entry i of the flat array is column i / 4, row i % 4. Each inv entry is a signed 3x3 minor,
  // already transposed, so the later division needs no reordering. For example, inv[4] (column 1,
  // row 0) leaves out column 0 and row 1 of the source.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  // For a pure translation by 5 along x, a[12] is 5 and only -a[12] * a[5] * a[10] remains, giving
  // -5.
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the four cofactors already computed for it.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // Nearly singular matrices count as singular too: a uniform scale of 1e-7 has a determinant near
  // 1e-21 and yields the identity.
  if (std::fabs(det) < 1e-20f) return identity();
  Matrix4x4 out;
  float* o = &out.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
  return out;
}

}  // namespace Platform
