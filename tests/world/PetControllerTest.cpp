/*
 * Puts a pet and its owner on a small flat world, steps the engine frame by frame and checks when
 * the pet runs after the owner, idles or wanders. Pet() assembles the animal and ties it to the
 * owner, and the engine steps then let its controller act. The outcome is read from the
 * controller's state and timer, the mover's speed and target, and the animator's forward value.
 * Pet() has to run before Forward() or a look at the mover, since it sets both pointers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/EntityMovement.h"
#include "world/PetController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/GameLayers.h"
#include "platform/physics/Rigidbody.h"

namespace {

using Ombrel::NPC::EntityMovement;
using Ombrel::NPC::PetController;
using Platform::GameObject;
using Platform::Vector3;
using State = PetController::PetState;

constexpr float kSurface = 17.0f;  // the city's walking surface
constexpr float kFrame = 1.0f / 50.0f;

// Flat ground with its top at the city's surface and a navigation mesh over it; an owner and its pet on it.
class PetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Hoardmania::Scenes::GameLayers::Install();
    // A fixed seed repeats the same random draws from run to run, so the test that counts idle
    // rests gives a stable result.
    Platform::Random::InitState(7);
    engine = std::make_unique<Platform::Engine>();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 m thick, so its centre sits at 16.5 to bring the top to 17.
    ground->transform()->SetPosition({0.0f, kSurface - 0.5f, 0.0f});
    ground->AddComponent<Platform::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    Platform::NavMeshBuildInput input;
    input.AddQuad({-40, kSurface, -40}, {-40, kSurface, 40}, {40, kSurface, 40}, {40, kSurface, -40});
    Platform::NavMesh::SetNavMeshData(Platform::NavMeshBuilder::Build(input));
    owner = GameObject::Create("Owner")->transform();
    owner->SetPosition({0.0f, kSurface, 0.0f});
  }
  void TearDown() override { engine.reset(); }

  PetController* Pet(Vector3 at) {
    GameObject* body = GameObject::Create("Pet");
    body->transform()->SetPosition(at);
    body->AddComponent<Platform::Rigidbody>();
    auto* capsule = body->AddComponent<Platform::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(0.8f);
    capsule->SetCenter({0.0f, 0.4f, 0.0f});
    mover = body->AddComponent<EntityMovement>();
    GameObject* model = GameObject::Create("Model", body->transform());
    animator = model->AddComponent<Platform::Animator>();
    PetController* pet = body->AddComponent<PetController>();
    pet->Init(owner);
    return pet;
  }
  float Forward() const { return animator->GetFloat(PetController::kAnimForward); }
  void Run(float seconds) { engine->Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }

  std::unique_ptr<Platform::Engine> engine;
  Platform::Transform* owner = nullptr;
  EntityMovement* mover = nullptr;
  Platform::Animator* animator = nullptr;
};

using PetControllerTest = PetFixture;

TEST_F(PetControllerTest, AnOwnerJustBeyondFiveMetresIsRunAfterEveryFrame) {
  PetController* pet = Pet({5.1f, kSurface, 0.0f});
  engine->Step(kFrame);
  for (int frame = 0; frame < 3; ++frame) {
    // The owner leaves at 0.2 m per 0.02 s frame, which is 10 m/s against the pet's 4.2 m/s, so
    // the gap stays above 5 m.
    owner->SetPosition(owner->position() + Vector3{-0.2f, 0.0f, 0.0f});
    engine->Step(kFrame);
    ASSERT_EQ(pet->State(), State::FollowingPlayer);
    EXPECT_FLOAT_EQ(mover->moveSpeed, 3.5f * 1.2f);
    EXPECT_EQ(Forward(), 1.0f);
    EXPECT_NEAR(mover->targetDestination.x, owner->position().x, 1e-5f) << "the move is renewed every frame";
  }
}

// Owner still, pet within 1.5 m and the follow timer out: the draw against idleChance (0.8) picks the rest.
TEST_F(PetControllerTest, AStillOwnerNearbyGetsAnIdleOrAWanderingRest) {
  struct Case {
    float draw;  // the rest draw, forced through idleChance: above it wanders
    State state;
    float forward;
    float minTimer, maxTimer;
  };
  for (const Case& c : {Case{0.0f, State::Idle, 0.0f, 1.0f, 3.0f}, Case{1.0f, State::Wandering, 0.5f, 3.0f, 3.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // gtest has already called SetUp once, and each case needs a fresh world. The old engine goes
    // first because make_unique would otherwise build the new one while the old still exists.
    TearDown();
    SetUp();
    PetController* pet = Pet({1.0f, kSurface, 0.0f});
    // A draw from 0 to 1 lies below 2 and above -1, so these chances force the idle or the
    // wandering branch whatever the seed yields.
    pet->idleChance = c.draw == 0.0f ? 2.0f : -1.0f;
    engine->Step(kFrame);
    ASSERT_EQ(pet->State(), c.state);
    EXPECT_EQ(Forward(), c.forward);
    EXPECT_GE(pet->StateTimer(), c.minTimer - 1e-4f);
    EXPECT_LE(pet->StateTimer(), c.maxTimer);
    if (c.state == State::Idle) {
      EXPECT_FALSE(mover->isMovingToDestination) << "an idle pet stops its mover";
      continue;
    }
    // With the frame above, these 140 make 141 frames or 2.82 s, just short of the 3 s wander; the
    // quarter second after the loop carries it past the end.
    for (int frame = 0; frame < 140; ++frame) {
      engine->Step(kFrame);
      ASSERT_EQ(pet->State(), State::Wandering) << frame;
      if (!mover->isMovingToDestination) continue;
      EXPECT_FLOAT_EQ(mover->moveSpeed, 3.5f * 0.7f);
      const Vector3 offset = mover->targetDestination - owner->position();
      const float across = Vector3{offset.x, 0.0f, offset.z}.magnitude();
      EXPECT_LE(across, 3.0f + 1e-4f);
    }
    Run(0.25f);
    EXPECT_EQ(pet->State(), State::FollowingPlayer) << "the wander ends after 3 s";
    EXPECT_GE(pet->StateTimer(), 5.0f - 0.25f);
  }
}

// About four rests in five are idle: the draw is fair and taken on the idle side at 0.8.
TEST_F(PetControllerTest, EightInTenRestsAreIdle) {
  PetController* pet = Pet({1.0f, kSurface, 0.0f});
  engine->Step(kFrame);
  int idle = 0;
  constexpr int kRests = 400;
  for (int rest = 0; rest < kRests; ++rest) {
    if (pet->State() == State::Idle) ++idle;
    // Calling the pet back and stopping its mover lets UpdatePetState draw a new rest at once,
    // with no engine step and so no change of time or place between draws.
    pet->CallPet();
    mover->StopMoving();
    pet->UpdatePetState();
  }
  // The band admits 296 to 344 idle rests out of 400, three standard deviations of 8 either side
  // of 320.
  EXPECT_NEAR(idle / static_cast<float>(kRests), 0.8f, 0.06f);
}

TEST_F(PetControllerTest, AnOwnerThatKeepsMovingSlowlyIsNeverRestedBy) {
  PetController* pet = Pet({1.0f, kSurface, 0.0f});
  engine->Step(kFrame);
  ASSERT_NE(pet->State(), State::FollowingPlayer);
  pet->CallPet();
  mover->StopMoving();
  // These 300 frames last 6 s, longer than the 5 s the follow timer starts from after a wander, so
  // an expired timer alone must not bring a rest.
  for (int frame = 0; frame < 300; ++frame) {
    const float step = frame % 2 == 0 ? 0.1f : -0.1f;  // back and forth: never far, never still
    owner->SetPosition(owner->position() + Vector3{0.0f, 0.0f, step});
    engine->Step(kFrame);
    ASSERT_EQ(pet->State(), State::FollowingPlayer) << frame;
  }
}

TEST_F(PetControllerTest, APetBelowTheSurfaceIsLiftedOnTheSameFrame) {
  PetController* pet = Pet({3.0f, 16.0f, 2.0f});
  // A single step has to lift the pet from 16, a metre under the surface, to 17.1; the looser
  // margins on x and z leave room for one frame of walking.
  engine->Step(kFrame);
  const Vector3 at = pet->transform()->position();
  EXPECT_FLOAT_EQ(at.y, 17.1f);
  EXPECT_NEAR(at.x, 3.0f, 0.05f);
  EXPECT_NEAR(at.z, 2.0f, 0.05f);
}

TEST_F(PetControllerTest, WithoutAnOwnerThePetStaysPut) {
  PetController* pet = Pet({3.0f, 16.0f, 2.0f});
  // Pet() has already named an owner, so this second Init takes it away before the first frame.
  // The pet then keeps its following state but gets no destination.
  pet->Init(nullptr);
  Run(1.0f);
  EXPECT_EQ(pet->State(), State::FollowingPlayer);
  EXPECT_FALSE(mover->isMovingToDestination);
}

}  // namespace
