#include "platform/engine/Mathf.h"
#include "tests/player/PlayerFixture.h"

namespace PlayerTest {
namespace {

class MovementTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    avatar = SpawnAvatar({0.0f, 0.0f, 0.0f});
    RunSeconds(0.5f);
  }
  CubelaneThirdPersonController* avatar = nullptr;
};

// The axes are read against the camera's heading: "up" walks away from the camera, wherever it looks; the walking
// speed is the model's root motion times the speed multiplier.
TEST_F(MovementTest, TheAxesMoveTheAvatarRelativeToTheCameraAtTheRootMotionSpeed) {
  struct Row {
    const char* what;
    float cameraYaw;
    float horizontal, vertical;
    Vector3 heading;
  };
  const Row rows[] = {
      {"up, camera north", 0.0f, 0.0f, 1.0f, {0.0f, 0.0f, 1.0f}},
      {"up, camera east", 90.0f, 0.0f, 1.0f, {1.0f, 0.0f, 0.0f}},
      {"right, camera north", 0.0f, 1.0f, 0.0f, {1.0f, 0.0f, 0.0f}},
      {"diagonal, clamped to 1", 0.0f, 1.0f, 1.0f, Vector3{1.0f, 0.0f, 1.0f}.normalized()},
  };
  const float speed = Hoardmania::Scenes::CharacterModelTemplate::kWalkSpeed * avatar->moveSpeedMultiplier;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    avatar->cameraYaw = row.cameraYaw;
    input->horizontalAxis = row.horizontal;
    input->verticalAxis = row.vertical;
    RunSeconds(2.0f);
    const Vector3 from = avatar->transform()->position();
    RunSeconds(1.0f);
    const Vector3 step = avatar->transform()->position() - from;
    EXPECT_NEAR(step.magnitude(), speed, 0.25f);
    EXPECT_GT(Vector3::Dot(step.normalized(), row.heading), 0.98f);
    EXPECT_GT(Vector3::Dot(avatar->transform()->forward(), row.heading), 0.98f) << "turned to face the move";
    input->horizontalAxis = input->verticalAxis = 0.0f;
    RunSeconds(1.0f);
  }
}

TEST_F(MovementTest, KnockedDownOrTakenOverTheAvatarNeitherWalksNorTurns) {
  input->verticalAxis = 1.0f;
  for (auto set : {+[](CubelaneThirdPersonController& c) { c.characterAction = Character_Action::Falling; },
                   +[](CubelaneThirdPersonController& c) { c.useThirdPartyController = true; }}) {
    avatar->characterAction = Character_Action::Idle;
    avatar->useThirdPartyController = false;
    set(*avatar);
    avatar->cameraYaw = 90.0f;
    RunSeconds(0.3f);
    const Vector3 from = avatar->transform()->position();
    const Vector3 facing = avatar->transform()->forward();
    RunSeconds(1.0f);
    EXPECT_LT((avatar->transform()->position() - from).magnitude(), 0.05f);
    EXPECT_GT(Vector3::Dot(avatar->transform()->forward(), facing), 0.999f);
  }
}

// A jump re-arms 1.3 s after the press, whatever happened in between.
TEST_F(MovementTest, JumpPressesCloserThanTheRearmTimeStartOneJump) {
  const float ground = avatar->transform()->position().y;
  auto jumpsIn = [&](float seconds) {
    int jumps = 0;
    bool up = false;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      Step();
      const bool rising = avatar->rb->velocity().y > 1.0f;
      if (rising && !up) ++jumps;
      up = rising;
    }
    return jumps;
  };
  input->Jump();
  EXPECT_EQ(jumpsIn(1.2f), 1);
  EXPECT_GT(avatar->transform()->position().y, ground - 0.05f);
  input->Jump();  // 1.2 s after the first press: refused
  EXPECT_EQ(jumpsIn(0.3f), 0);
  input->Jump();  // 1.5 s after it
  EXPECT_EQ(jumpsIn(1.2f), 1);
}

TEST_F(MovementTest, TheCameraOrbitsBehindThePivotAndTheMouseTurnsIt) {
  Platform::Camera* camera = avatar->m_Camera.get();
  ASSERT_NE(camera, nullptr);
  const Vector3 pivot = avatar->transform()->position() + Vector3::up() * avatar->cameraPivotHeight;
  EXPECT_NEAR((camera->transform()->position() - pivot).magnitude(), avatar->cameraDistance, 0.01f);
  const float yaw = avatar->cameraYaw;
  input->mouseX = 30.0f;
  Step();
  input->mouseX = 0.0f;
  EXPECT_NEAR(Platform::Mathf::Repeat(avatar->cameraYaw - yaw, 360.0f), 30.0f * avatar->orbitDegreesPerUnit, 0.01f);
  input->mouseY = 1000.0f;
  Step();
  EXPECT_FLOAT_EQ(avatar->cameraPitch, avatar->minPitch) << "the tilt stays within its range";
}

// A wall between the avatar and its camera brings the camera in front of it; a trigger volume there does not.
TEST_F(MovementTest, AWallBehindTheAvatarBringsTheCameraInFrontOfItButATriggerDoesNot) {
  avatar->cameraYaw = 0.0f;
  avatar->cameraPitch = 10.0f;
  Step(2);
  const Vector3 pivot = avatar->transform()->position() + Vector3::up() * avatar->cameraPivotHeight;
  const float far = (avatar->m_Camera->transform()->position() - pivot).magnitude();
  GameObject* area = GameObject::Create("TriggerArea");
  area->transform()->SetPosition(avatar->transform()->position() + Vector3{0.0f, 1.0f, -2.0f});
  auto* volume = area->AddComponent<Platform::BoxCollider>();
  volume->SetSize({6.0f, 6.0f, 1.0f});
  volume->SetIsTrigger(true);
  Step(3);
  EXPECT_NEAR((avatar->m_Camera->transform()->position() - pivot).magnitude(), far, 0.01f);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(avatar->transform()->position() + Vector3{0.0f, 1.0f, -4.0f});
  wall->AddComponent<Platform::BoxCollider>()->SetSize({6.0f, 6.0f, 0.4f});
  Step(3);
  const float near = (avatar->m_Camera->transform()->position() - pivot).magnitude();
  EXPECT_LT(near, 4.0f);
  EXPECT_GT(near, 3.0f);
}

}  // namespace
}  // namespace PlayerTest
