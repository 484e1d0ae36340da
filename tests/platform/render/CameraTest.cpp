/*
 * Checks the camera's projection in both directions, its pick ray, the choice of the main camera
 * and the culling mask. MakeCamera places a tagged camera in the fixture's engine, and the
 * expected pixels follow from the default 1280 x 720 screen with y pointing up. The z of a screen
 * point is the depth ahead of the camera in world units, not a 0 to 1 value.
 */
#include <cmath>

#include "platform/engine/LayerMask.h"
#include "platform/render/Camera.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTest {

using Platform::Camera;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

class CameraTest : public RenderFixture {
 protected:
  Camera* MakeCamera(Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, WorldToScreenMatchesTheLens) {
  // 1280 x 720, 60 degrees vertical: at distance d the picture is 2 d tan 30 high.
  const float half = std::tan(30.0f * 3.14159265f / 180.0f);
  const float aspect = 1280.0f / 720.0f;
  struct Case {
    const char* name;
    Vector3 cameraPos;
    Vector3 cameraEuler;
    bool ortho;
    Vector3 world;
    Vector3 screen;
  };
  // For "quarter down-left" half the picture is 10 * half high at depth 10, so y = -5 * half lies
  // 180 pixels below the centre: 360 - 180 = 180. In the orthographic row depth does not matter: a
  // half height of 5 units fills 360 pixels, so -2.5 also gives 360 - 180 = 180.
  const Case cases[] = {
      {"centre", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {640, 360, 10}},
      {"top edge", {0, 0, 0}, {0, 0, 0}, false, {0, 10 * half, 10}, {640, 720, 10}},
      {"right edge", {0, 0, 0}, {0, 0, 0}, false, {10 * half * aspect, 0, 10}, {1280, 360, 10}},
      {"quarter down-left", {0, 0, 0}, {0, 0, 0}, false, {-5 * half * aspect, -5 * half, 10}, {320, 180, 10}},
      {"moved camera", {3, 2, -4}, {0, 0, 0}, false, {3, 2, 6}, {640, 360, 10}},
      {"turned to +x", {0, 0, 0}, {0, 90, 0}, false, {10, 0, 0}, {640, 360, 10}},
      {"behind", {0, 0, 0}, {0, 0, 0}, false, {0, 0, -5}, {640, 360, -5}},
      {"orthographic", {0, 0, 0}, {0, 0, 0}, true, {5 * aspect, -2.5f, 30}, {1280, 180, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(c.cameraPos, c.cameraEuler);
    cam->SetOrthographic(c.ortho);
    Vector3 screen = cam->WorldToScreenPoint(c.world);
    ExpectNear(screen, c.screen, 0.01f);
    // The way back is tried only for points in front of the camera, which leaves out the "behind"
    // row with its depth of -5.
    if (screen.z > 0) ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f);
    Platform::Object::Destroy(cam->gameObject());
    Step();
  }
}

TEST_F(CameraTest, ScreenPointRayPassesThroughTheProjectedPoint) {
  Camera* cam = MakeCamera({1, 5, -10}, {20, 30, 0});
  Vector3 world{4, 1, 12};
  Vector3 screen = cam->WorldToScreenPoint(world);
  Platform::Ray ray = cam->ScreenPointToRay(screen);
  Vector3 toWorld = world - ray.origin;
  // Holds only if the direction has unit length as well as pointing at the world point.
  ExpectNear(ray.direction * toWorld.magnitude(), toWorld, 1e-3f);
  // The ray starts on the near plane. Away from the picture's centre that is slightly farther from
  // the camera than nearClipPlane(), hence the wide tolerance.
  EXPECT_NEAR(Vector3::Distance(ray.origin, cam->transform()->position()), cam->nearClipPlane(), 0.1f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveTaggedCamera) {
  Camera* untagged = MakeCamera({}, {}, "Untagged");
  Camera* first = MakeCamera({}, {});
  Camera* second = MakeCamera({}, {});
  // The untagged camera was created first and is passed over; of the two tagged ones the earlier
  // wins.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The disabled camera and the one on the inactive object have both left this list, while the
  // untagged one stays in it.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged}));
}

TEST_F(CameraTest, CullingMaskHidesNamedLayers) {
  Platform::LayerMask::SetLayerName(9, "NoneBody");
  Platform::LayerMask::SetLayerName(8, "Body");
  Camera* cam = MakeCamera({}, {});
  EXPECT_TRUE(cam->DrawsLayer(9));
  cam->SetCullingMask(~Platform::LayerMask::GetMask({"NoneBody"}));
  EXPECT_FALSE(cam->DrawsLayer(9));
  EXPECT_TRUE(cam->DrawsLayer(8));
  cam->SetCullingMask(~Platform::LayerMask::GetMask({"NoneBody", "Body"}));
  EXPECT_FALSE(cam->DrawsLayer(8));
  // Layer names are set through static calls and not on the fixture's engine, so they are put back
  // for the tests that follow.
  Platform::LayerMask::ResetToDefaults();
}

}  // namespace RenderTest
