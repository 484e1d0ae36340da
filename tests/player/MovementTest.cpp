#include "platform/engine/Mathf.h"
#include "platform/physics/Physics.h"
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

// What stands behind the avatar decides where its camera goes: characters are looked through, a gate the avatar
// walks through too; a wall brings the camera in front of it, and a wall against the avatar's back lifts the camera
// over the head with the body culled. Wherever it ends, the camera is outside the capsule, sees the pivot and keeps
// the whole near plane out of every wall.
TEST_F(MovementTest, TheCameraLooksThroughCharactersAndStaysOutOfWallsAndTheCapsule) {
  using Platform::LayerMask;
  using Platform::Physics;
  using Platform::QueryTriggerInteraction;
  struct Row {
    const char* what;
    const char* layer;
    float z;              // the middle of a 6 m wide, 4 m high, 0.4 m thick block behind the avatar
    bool letsAvatarPass;  // the block's excluded layers hold "Player"
    bool pullsIn;
    bool culled;
  };
  const Row rows[] = {
      {"nothing", nullptr, 0, false, false, false},
      {"a rival", "Npc", -2.0f, false, false, false},
      {"a bot", "Bot", -2.0f, false, false, false},
      {"a pet", "Pet", -1.5f, false, false, false},
      {"a wall", "Default", -4.0f, false, true, false},
      {"a rival's gate", "House3", -3.0f, false, true, false},
      {"the own house's gate", "Default", -3.0f, true, false, false},
      {"a wall against the back", "Default", -0.6f, false, true, true},
  };
  const int32_t walls = avatar->cameraBlockingLayers;
  const int self = avatar->gameObject()->layer();
  const int32_t noneBody = LayerMask::GetMask({"NoneBody"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    avatar->cameraYaw = 0.0f;
    avatar->cameraPitch = 10.0f;
    GameObject* block = nullptr;
    if (row.layer != nullptr) {
      block = GameObject::Create("Block");
      block->SetLayer(LayerMask::NameToLayer(row.layer));
      block->transform()->SetPosition(avatar->transform()->position() + Vector3{0.0f, 2.0f, row.z});
      auto* box = block->AddComponent<Platform::BoxCollider>();
      box->SetSize({6.0f, 4.0f, 0.4f});
      if (row.letsAvatarPass) box->SetExcludeLayers(LayerMask::GetMask({"Player"}));
    }
    Step(3);
    const Vector3 feet = avatar->transform()->position();
    const Vector3 pivot = feet + Vector3::up() * avatar->cameraPivotHeight;
    const Platform::Camera& camera = *avatar->m_Camera;
    const Vector3 eye = camera.transform()->position();
    const float distance = (eye - pivot).magnitude();
    if (row.pullsIn)
      EXPECT_LT(distance, avatar->cameraDistance - 1.0f);
    else
      EXPECT_NEAR(distance, avatar->cameraDistance, 0.01f);
    const float radius = avatar->capsule->radius();
    const Vector3 low = feet + Vector3::up() * radius;
    const Vector3 high = feet + Vector3::up() * (avatar->capsule->height() - radius);
    const float t = Platform::Mathf::Clamp01(Vector3::Dot(eye - low, high - low) / (high - low).sqrMagnitude());
    EXPECT_GT((eye - (low + (high - low) * t)).magnitude(), radius) << "outside the capsule";
    Platform::RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast(eye, 0.01f, pivot - eye, hit, distance, walls, QueryTriggerInteraction::Ignore,
                                     self))
        << "no wall hides the pivot";
    EXPECT_FALSE(Physics::SphereCast(eye, camera.nearClipPlane() * 1.5f, pivot - eye, hit, 0.01f, walls,
                                     QueryTriggerInteraction::Ignore, self))
        << "the near plane cuts no wall";
    EXPECT_EQ((camera.cullingMask() & noneBody) == 0, row.culled);
    if (block != nullptr) Platform::Object::Destroy(block);
    Step(2);
  }
}

// Tilted down to its lowest, the camera's ray runs into the ground: the camera stops above it with its near plane
// clear of the ground.
TEST_F(MovementTest, TheCameraTiltedUnderTheGroundStopsAboveIt) {
  avatar->cameraPitch = avatar->minPitch;
  avatar->cameraDistance = avatar->maxCameraDistance;
  Step(3);
  const Platform::Camera& camera = *avatar->m_Camera;
  const float ground = avatar->transform()->position().y;
  EXPECT_GT(camera.transform()->position().y - ground, camera.nearClipPlane() * 1.5f);
}

}  // namespace
}  // namespace PlayerTest
