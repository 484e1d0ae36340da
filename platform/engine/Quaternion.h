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
  static Quaternion Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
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

  // Inline: transforms compose these many times a frame, and a call costs more than the arithmetic. Each lane of a
  // vector does one component's operations in the same order as the scalar formula (a - b being a + -b), so the bits
  // are the same as one component at a time; the scalar formulas are spelled out in the math tests.
  Quaternion operator*(Quaternion o) const {
    const Lanes a = lanes(), b = o.lanes();
    const Lanes flipLast = {1.0f, 1.0f, 1.0f, -1.0f};
    const Lanes r = ((Shuffle<3, 3, 3, 3>(a) * b + Shuffle<0, 1, 2, 0>(a) * flipLast * Shuffle<3, 3, 3, 0>(b)) +
                     Shuffle<1, 2, 0, 1>(a) * flipLast * Shuffle<2, 0, 1, 1>(b)) -
                    Shuffle<2, 0, 1, 2>(a) * Shuffle<1, 2, 0, 2>(b);
    return {r[0], r[1], r[2], r[3]};
  }
  // v + t w + (u x t) with t = 2 (u x v), u the vector part.
  Vector3 operator*(Vector3 v) const {
    const Lanes q = lanes(), uyzx = Shuffle<1, 2, 0, 3>(q), uzxy = Shuffle<2, 0, 1, 3>(q);
    const Lanes v4 = {v.x, v.y, v.z, 0.0f};
    const Lanes t = (uyzx * Shuffle<2, 0, 1, 3>(v4) - uzxy * Shuffle<1, 2, 0, 3>(v4)) * 2.0f;
    const Lanes ut = uyzx * Shuffle<2, 0, 1, 3>(t) - uzxy * Shuffle<1, 2, 0, 3>(t);
    const Lanes r = v4 + t * w + ut;
    return {r[0], r[1], r[2]};
  }

 private:
  using Lanes = float __attribute__((vector_size(16)));
  Lanes lanes() const { return Lanes{x, y, z, w}; }
  template <int A, int B, int C, int D>
  static Lanes Shuffle(Lanes v) {
    return __builtin_shufflevector(v, v, A, B, C, D);
  }
};

}  // namespace Platform
