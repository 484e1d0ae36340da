#pragma once
// Unit quaternions with the engine conventions the game assumes: Euler angles in degrees applied z, then x, then y
// (roll, pitch, yaw), LookRotation aligning +z with the forward direction, and rotation composed right to left.
#include <cmath>

#include "platform/engine/Vector3.h"

namespace Platform {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  constexpr bool operator==(const Quaternion&) const = default;

  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Identity when forward is (almost) zero; a forward parallel to up picks a stable fallback up.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Inverse(Quaternion q);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two orientations (0 when they are the same rotation).
  static float Angle(Quaternion a, Quaternion b);

  Quaternion normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
  }
  // Degrees in [0, 360) for each axis, the inverse of Euler.
  Vector3 eulerAngles() const;

  // Inline: transforms compose these many times a frame, and a call costs more than the arithmetic.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // v + t w + (u x t) with t = 2 (u x v), u the vector part: each lane of a vector does one component's operations in
  // the same order as the scalar formula, so the bits are the same.
  Vector3 operator*(Vector3 v) const {
    using Lanes = float __attribute__((vector_size(16)));
    const Lanes uyzx = {y, z, x, 0.0f}, uzxy = {z, x, y, 0.0f};
    const Lanes t = (uyzx * Lanes{v.z, v.x, v.y, 0.0f} - uzxy * Lanes{v.y, v.z, v.x, 0.0f}) * 2.0f;
    const Lanes ut = uyzx * Lanes{t[2], t[0], t[1], 0.0f} - uzxy * Lanes{t[1], t[2], t[0], 0.0f};
    const Lanes r = Lanes{v.x, v.y, v.z, 0.0f} + t * w + ut;
    return {r[0], r[1], r[2]};
  }
};

}  // namespace Platform
