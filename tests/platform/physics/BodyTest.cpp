/*
 * Runs bodies through fixed steps and compares their motion with values worked out by hand.
 * Velocities, forces, constraints and the kinematic switch are set on the Rigidbody, Step advances
 * the simulation, and the result is read back mostly from the transform, so the tests also cover
 * the link between the two. Fifty steps make one second, so a step is 0.02 s, and the expected
 * distances rest on that.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace PhysicsTest {
namespace {

TEST_F(PhysicsFixture, DynamicBodyFallsAndWritesItsTransform) {
  GameObject* ball = GameObject::Create("ball");
  ball->transform()->SetPosition({0, 10, 0});
  ball->AddComponent<SphereCollider>();
  Rigidbody* rb = Body(ball, true);
  Step(50);  // 1 s of free fall
  // The exact fall is 4.905 m. Advancing velocity before position in 0.02 s steps gives about
  // 5.003 m, so the tolerance of 0.15 leaves room for the integration error.
  EXPECT_NEAR(ball->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  EXPECT_EQ(rb->position(), ball->transform()->position());
}

TEST_F(PhysicsFixture, MovingTheTransformTeleportsAndKeepsVelocity) {
  GameObject* ball = GameObject::Create("ball");
  ball->AddComponent<SphereCollider>();
  Rigidbody* rb = Body(ball);
  rb->SetVelocity({1, 0, 0});
  Step(10);
  ball->transform()->SetPosition({100, 0, 0});
  Step(10);
  // The 0.2 m covered before the teleport is dropped; ten more steps at 1 m/s add 10 x 0.02 = 0.2
  // to the new x of 100.
  EXPECT_NEAR(ball->transform()->position().x, 100.2f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject* pusher = Box("pusher", {0, 0, 0}, {1, 1, 1});
  Rigidbody* kin = Body(pusher, false, true);
  GameObject* crate = Box("crate", {1.2f, 0, 0}, {1, 1, 1});
  Rigidbody* rb = Body(crate);
  kin->SetVelocity({5, 0, 0});  // a value only: a kinematic body moves by its transform
  Step();
  EXPECT_EQ(pusher->transform()->position(), Vector3::zero());
  EXPECT_EQ(kin->velocity(), (Vector3{5, 0, 0}));
  for (int i = 1; i <= 25; ++i) {
    pusher->transform()->SetPosition({0.05f * i, 0, 0});
    Step();
  }
  // The pusher's centre ends at 1.25 and its front face at 1.75, so a 1 m crate in front of it is
  // centred near 2.25. Left alone it would still be at 1.2.
  EXPECT_GT(crate->transform()->position().x, 1.9f) << "pushed ahead of the kinematic box";
  // Exact equality holds because this is the same product the loop set last: contact with the
  // crate must not shift a kinematic body at all.
  EXPECT_EQ(pusher->transform()->position().x, 0.05f * 25);
  rb->SetVelocity({});
}

TEST_F(PhysicsFixture, SleepingBodyWakesWhenItsVelocityIsSet) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
  Rigidbody* rb = Body(crate, true);
  crate->AddComponent<ContactJournal>(&journal);
  Step(200);  // resting for 4 s puts it to sleep
  ASSERT_TRUE(rb->IsSleeping());
  EXPECT_EQ(journal, (std::vector<std::string>{"crate#+floor"})) << "a sleeping body keeps its contact";
  const Vector3 rested = crate->transform()->position();
  Step(10);
  EXPECT_EQ(crate->transform()->position(), rested);
  rb->SetVelocity({2, 0, 0});
  EXPECT_FALSE(rb->IsSleeping());
  Step(10);
  EXPECT_GT(crate->transform()->position().x, rested.x + 0.2f);
}

TEST_F(PhysicsFixture, AddForceModesAndDrag) {
  struct Case {
    ForceMode mode;
    float drag;
    float expected;  // velocity along x after one step, for a force of 4 on a mass of 2
  };
  const float dt = kStep;
  // With force 4, mass 2 and dt 0.02, an impulse gives 4 / 2 = 2, a velocity change 4, a force 4 /
  // 2 x 0.02 = 0.04 and an acceleration 4 x 0.02 = 0.08. Drag 10 scales by 1 - 0.2 per step: 4
  // becomes 3.2, then 2.56.
  const Case cases[] = {
      {ForceMode::Impulse, 0, 2.0f},
      {ForceMode::VelocityChange, 0, 4.0f},
      {ForceMode::Force, 0, 2.0f * dt},
      {ForceMode::Acceleration, 0, 4.0f * dt},
      {ForceMode::VelocityChange, 10, 4.0f * (1 - 10 * dt)},  // drag acts in the step of the push as well
  };
  float z = 0;
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("b");
    // Earlier bodies stay in the scene, so each new one is placed 5 m further along z to keep them
    // from touching.
    go->transform()->SetPosition({0, 0, z += 5});
    go->AddComponent<SphereCollider>();
    Rigidbody* rb = Body(go);
    rb->SetMass(2);
    rb->SetDrag(c.drag);
    rb->AddForce({4, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    if (c.drag == 0) continue;
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expected * (1 - c.drag * dt), 1e-4f) << "drag";
  }
}

TEST_F(PhysicsFixture, FrozenAxesStayPut) {
  GameObject* go = GameObject::Create("capsule");
  go->transform()->SetPosition({0, 5, 0});
  go->AddComponent<CapsuleCollider>();
  Rigidbody* rb = Body(go, true);
  // Gravity is on and the velocity set below points down as well, so the y freeze has to cancel
  // both, while x stays free and covers 20 x 0.02 x 1 = 0.4 m.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  rb->SetAngularVelocity({3, 3, 3});
  rb->SetVelocity({1, -5, 0});
  Step(20);
  EXPECT_EQ(go->transform()->rotation(), Quaternion::identity());
  EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(go->transform()->position().x, 0.4f, 1e-3f);
  EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(PhysicsFixture, BecomingKinematicAndBackKeepsTheBodyInPlace) {
  GameObject* go = Box("bot", {0, 3, 0}, {1, 1, 1});
  Rigidbody* rb = Body(go, true);
  Step(5);
  // Drops the speed gained in the first five steps, so the later fall doesn't depend on it. From
  // rest, ten steps fall about 0.2 m, far more than the 0.01 asked for.
  rb->SetVelocity({});
  rb->SetIsKinematic(true);
  const Vector3 held = go->transform()->position();
  Step(20);
  EXPECT_EQ(go->transform()->position(), held);
  rb->SetIsKinematic(false);
  Step(10);
  EXPECT_LT(go->transform()->position().y, held.y - 0.01f) << "falls again";
}

}  // namespace
}  // namespace PhysicsTest
