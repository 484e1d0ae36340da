/*
 * Checks vector, quaternion, matrix and rounding maths by two standards. Directions and angles are
 * compared within a small tolerance, because trigonometry rounds. Products are compared bit for
 * bit with reference formulas written out here, over inputs that include signed zeros and very
 * small and very large values, so a change in the order of additions can show up as a failure.
 */
#include <gtest/gtest.h>

#include "platform/engine/Mathf.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SameBits.h"

using namespace Platform;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, LeftHandedYawTurnsForwardToTheRight) {
  // One axis is turned at a time, so a failure points to the axis whose sign is wrong.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(MathTest, EulerRoundTripsAndLookRotationFacesTheTarget) {
  for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 45, 5}}) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Compares the rotations rather than the angles, since different triples can describe the same
    // turn, such as a yaw of 270 and one of -90.
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f);
  }
  Vector3 dir = Vector3{1, 0, 1}.normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Looking along the up axis leaves no sideways direction to gain from a cross product with up,
  // yet forward must still land on the target.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(MathTest, SlerpAndAngle) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 2.0f)), 0.0f, 1e-3f);  // clamped
}

// Rotating a vector, multiplying quaternions and matrices, and moving a point sum several components side by side; each result must have the bits of
// the one-at-a-time formulas, signed zeros included, or world poses drift from what the game computed before.
Vector3 RotatedOneByOne(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  // Rotates by a unit quaternion with two cross products. For a 90 degree yaw, u is (0, 0.707, 0)
  // and w is 0.707; forward gives t = (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0,
  // -1) is right.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

Matrix4x4 ProductOneByOne(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      // Starting at positive zero is part of the expected bits: 0.0f + -0.0f is 0.0f, so a sum of
      // negative zeros comes out positive. The order of k matters too, because float addition is
      // not associative. The first index of m is the column, the second the row.
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[k][r] * b.m[c][k];
      out.m[c][r] = sum;
    }
  return out;
}

Quaternion ProductOneByOne(Quaternion a, Quaternion o) {
  return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y + a.y * o.w + a.z * o.x - a.x * o.z,
          a.w * o.z + a.z * o.w + a.x * o.y - a.y * o.x, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

TEST(MathTest, SideBySideSumsKeepTheBitsOfOneAtATime) {
  const Quaternion turns[] = {Quaternion::identity(), Quaternion::Euler(10, 20, 30), Quaternion::Euler(0, 180, 0),
                              {-0.0f, 0.0f, -0.0f, -1.0f}, {0.5f, -0.5f, 0.5f, 0.5f},
                              Quaternion{1e-20f, 3e7f, -2.5f, 0.1f}.normalized()};
  const Vector3 vectors[] = {{0, 0, 0}, {-0.0f, 0.0f, -0.0f}, {1, 0, 0}, {0, -2, 0}, {0, 0, 1e-30f},
                             {123.456f, -7e5f, 3.25f}};
  for (const Quaternion& a : turns)
    for (const Quaternion& b : turns) EXPECT_TRUE(SameBits(a * b, ProductOneByOne(a, b)));
  for (const Quaternion& q : turns)
    for (const Vector3& v : vectors) {
      const Vector3 got = q * v, want = RotatedOneByOne(q, v);
      EXPECT_TRUE(SameBits(got, want)) << q.x << " " << q.y << " " << q.z << " " << q.w << " * " << v.x << " " << v.y
                                       << " " << v.z;
    }
  // Filled with negative zeros so that a product which skips the starting zero, or adds it
  // elsewhere, is caught by its sign bit.
  Matrix4x4 negativeZeros;
  for (auto& column : negativeZeros.m)
    for (float& value : column) value = -0.0f;
  const Matrix4x4 matrices[] = {Matrix4x4::identity(), negativeZeros,
                                Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 1, 0.5f}),
                                Matrix4x4::TRS({-0.0f, 0, 1e6f}, Quaternion::Euler(0, 90, 0), {-1, 1, 1}),
                                Matrix4x4::Perspective(60, 1.5f, 0.1f, 100)};
  for (const Matrix4x4& a : matrices) {
    for (const Matrix4x4& b : matrices) EXPECT_TRUE(SameBits(a * b, ProductOneByOne(a, b)));
    for (const Vector3& p : vectors) {
      // Uses the top three rows and does not divide by w, so for the perspective matrix this is
      // not the projected point.
      const Vector3 want{a.m[0][0] * p.x + a.m[1][0] * p.y + a.m[2][0] * p.z + a.m[3][0],
                         a.m[0][1] * p.x + a.m[1][1] * p.y + a.m[2][1] * p.z + a.m[3][1],
                         a.m[0][2] * p.x + a.m[1][2] * p.y + a.m[2][2] * p.z + a.m[3][2]};
      EXPECT_TRUE(SameBits(a.MultiplyPoint3x4(p), want));
    }
  }
}

TEST(MathTest, RoundToIntGoesToEven) {
  // Halves go to the even neighbour; rounding away from zero would give 5 here and -3 for -2.5.
  EXPECT_EQ(Mathf::RoundToInt(4.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(7.5f), 8);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
}

}  // namespace
