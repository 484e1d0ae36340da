/*
 * Throws a gravity-free body of mass one and reads its velocity after a single engine step, in two
 * call forms: one takes points, a direction flag and a strength, the other takes two transforms.
 * The engine is built first and stepped after the calls, because the tests look at the velocity
 * that the step leaves behind.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "state/GameUtils.h"

using namespace Platform;
using Ombrel::Utils::GameUtils;

namespace {

Rigidbody* FloatingBody(Vector3 at) {
  GameObject* go = GameObject::Create("body");
  go->transform()->SetPosition(at);
  go->AddComponent<SphereCollider>();
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetMass(1.0f);
  return rb;
}

// Every knock-down source passes isPush false: the body is thrown towards the source, within 15 degrees.
TEST(KnockbackTest, ThrowsTheBodyTowardsTheSourceInTheGroundPlane) {
  // Twenty throws, each under a different engine option value, so the angle bound is tried on more
  // than one throw.
  for (int i = 0; i < 20; ++i) {
    Engine engine(EngineOptions{static_cast<uint64_t>(i + 1)});
    Rigidbody* rb = FloatingBody({3, 0, 0});
    // The source is 2 higher than the body, yet the throw must stay level and point left, from x =
    // 3 to x = 0.
    GameUtils::ForceKnockback(rb, rb->position(), Vector3{0, 2, 0}, false, 25.0f);
    engine.Step(1.0f / 60.0f);
    Vector3 v = rb->velocity();
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    EXPECT_NEAR((Vector3{v.x, 0, v.z}).magnitude(), 25.0f, 0.5f);
    EXPECT_LE(Vector3::Angle(v, Vector3::left()), 15.01f);
  }
}

TEST(KnockbackTest, TransformFormPushesAwayAndIgnoresMissingPieces) {
  Engine engine;
  Rigidbody* rb = FloatingBody({0, 5, 4});
  GameObject* origin = GameObject::Create("origin");
  GameUtils::ForceKnockback(origin->transform(), rb->transform(), 10.0f);
  GameUtils::ForceKnockback(nullptr, rb->transform(), 10.0f);
  // Calls with a missing piece must neither fail nor move the body.
  GameUtils::ForceKnockback(origin->transform(), origin->transform(), 10.0f);  // no body there
  GameUtils::ForceKnockback(nullptr, Vector3::zero(), Vector3::one(), false, 1.0f);
  engine.Step(1.0f / 60.0f);
  Vector3 v = rb->velocity();
  EXPECT_NEAR(v.y, 0.0f, 1e-3f);
  EXPECT_GT(v.z, 0.0f);
}

}  // namespace
