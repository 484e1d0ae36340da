/*
 * Checks the two halves of the camera mathematics with known positions: which boxes a Frustum made
 * from the view-projection matrix keeps, and where CameraView puts a world point on the screen.
 * Each test sets the camera's fields by hand, so neither needs an engine.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/CameraView.h"
#include "platform/backend/sdl/Frustum.h"

namespace Platform::Sdl {
namespace {

TEST(Frustum, KeepsWhatTheCameraSeesAndCullsTheRest) {
  CameraView camera;
  camera.position = {10, 5, 0};
  camera.rotation = Quaternion::identity();  // looking along +z
  camera.fieldOfView = 60;
  camera.nearClip = 0.5f;
  camera.farClip = 100;
  Frustum frustum(camera.ViewProjection(16.0f / 9.0f));
  struct Case {
    const char* name;
    Vector3 lo, hi;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {9, 4, 20}, {11, 6, 22}, true},
      {"behind", {9, 4, -22}, {11, 6, -20}, false},
      {"beyond the far plane", {9, 4, 120}, {11, 6, 130}, false},
      {"far to the right", {80, 4, 20}, {82, 6, 22}, false},
      {"far to the left", {-62, 4, 20}, {-60, 6, 22}, false},
      {"high above", {9, 60, 20}, {11, 62, 22}, false},
      {"straddling the left edge", {-20, 4, 20}, {0, 6, 22}, true},
      {"around the camera", {0, 0, -5}, {20, 10, 5}, true},
  };
  // A box counts as visible as soon as part of it is inside, which the straddling box and the one
  // enclosing the camera test.
  for (const Case& c : cases) EXPECT_EQ(frustum.IntersectsBox(c.lo, c.hi), c.visible) << c.name;
}

TEST(CameraView, WorldToScreenUsesBottomLeftOriginAndLeftHandedAxes) {
  CameraView camera;
  camera.position = {0, 0, 0};
  camera.rotation = Quaternion::Euler(0, 90, 0);  // now looking along +x, right is -z
  Vector3 ahead = camera.WorldToScreen({10, 0, 0}, 1280, 720);
  EXPECT_NEAR(ahead.x, 640, 0.01);
  EXPECT_NEAR(ahead.y, 360, 0.01);
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  // With the camera looking along +x, z = -1 lies to its right and y = 1 above it, so both screen
  // coordinates exceed the centre (640, 360).
  Vector3 rightUp = camera.WorldToScreen({10, 1, -1}, 1280, 720);
  EXPECT_GT(rightUp.x, 640);
  EXPECT_GT(rightUp.y, 360);
  // z holds the distance along the view direction, so a negative value marks a point behind the
  // camera.
  EXPECT_LT(camera.WorldToScreen({-10, 0, 0}, 1280, 720).z, 0.0f);
}

}  // namespace
}  // namespace Platform::Sdl
