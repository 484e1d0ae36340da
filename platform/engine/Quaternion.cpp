/*
 * Builds rotations from angles, axes and directions, blends between them and reads them back as
 * angles. Euler and eulerAngles are a pair and must keep the same axis order. Since q and -q are
 * the same rotation, the blends and Angle allow for a negative dot product.
 */
#include "platform/engine/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"

namespace Platform {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, Vector3::right());
  Quaternion qy = AngleAxis(yDeg, Vector3::up());
  Quaternion qz = AngleAxis(zDeg, Vector3::forward());
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  Vector3 n = axis.normalized();
  // A zero axis defines no turn. Otherwise half the angle is used: 90 degrees about y gives y = w
  // = 0.707.
  if (n.sqrMagnitude() == 0.0f) return identity();
  float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  // Rotation matrix with columns right, up, forward.
  float m00 = right.x, m01 = up.x, m02 = forward.x;
  float m10 = right.y, m11 = up.y, m12 = forward.y;
  float m20 = right.z, m21 = up.z, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // s is four times the component it yields, and the other three are divided by it, so each branch
  // picks one that is not small. Identity has trace 3, giving s = 4 and w = 1; a half turn about x
  // has trace -1 and takes the second branch, giving x = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // An up that is zero or parallel to f gives no right vector. World up steps in, unless f is
  // itself nearly vertical, where +z is used.
  if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
  r.Normalize();
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Here sin(theta) is close to zero and the weights below would divide by it; a straight blend is
  // practically the same.
  if (d > 0.9995f) return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                                     a.w + (b.w - a.w) * t}.normalized();
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // acos is very sensitive to rounding near 1, so differences under about 0.16 degrees count as
  // none.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Rotation matrix entries needed for the z-x-y decomposition.
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  // Within about 0.8 degrees of straight up or down, yaw and roll turn about nearly the same axis;
  // the other branch sets roll to 0 and lets yaw take the whole turn.
  if (std::fabs(sx) < 0.9999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = rad * Mathf::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // -30 has become 330 by now. A tiny negative angle plus 360 can round to 360 itself, which
    // must read as 0.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace Platform
