#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "world/EntityMovement.h"
#include "world/IStuckRecoveryHome.h"
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/GameLayers.h"
#include "platform/physics/Rigidbody.h"

namespace MoverTest {

using Ombrel::NPC::EntityMovement;
using Platform::GameObject;
using Platform::Vector3;

// Reads the body's velocity in the fixed step right after the mover set it, before the physics step changes it.
class VelocityProbe : public Platform::Behaviour {
 public:
  void FixedUpdate() override {
    if (Platform::Rigidbody* body = GetComponent<Platform::Rigidbody>()) seen = body->velocity();
  }
  Vector3 seen;
};

// A rival's body as the mover sees it: a house to go back to and a blackboard.
class HomeStub : public Platform::Behaviour, public Ombrel::NPC::IStuckRecoveryHome {
 public:
  bool HasHome() const override { return true; }
  Vector3 HomeReturnPoint() const override { return home; }
  KT52::NPC::NPCBlackboard* HomeBlackboard() override { return &blackboard; }
  Vector3 home{-20.0f, 0.1f, -20.0f};
  KT52::NPC::NPCBlackboard blackboard;
};

// Flat ground at y = 0 with a navigation mesh over it (walls added with Wall() stand in the way of bodies only:
// the mesh does not know them).
class MoverFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Hoardmania::Scenes::GameLayers::Install();
    engine = std::make_unique<Platform::Engine>();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<Platform::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
  }
  void TearDown() override { engine.reset(); }

  static void UseFlatNavMesh() {
    Platform::NavMeshBuildInput input;
    input.AddQuad({-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40});
    Platform::NavMesh::SetNavMeshData(Platform::NavMeshBuilder::Build(input));
  }
  static GameObject* Wall(Vector3 center, Vector3 size, const char* layer = "Default") {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(Platform::LayerMask::NameToLayer(layer));
    wall->transform()->SetPosition(center);
    wall->AddComponent<Platform::BoxCollider>()->SetSize(size);
    return wall;
  }
  // A walker facing +z with its feet at `at`; withHome adds a rival's home.
  EntityMovement* Walker(Vector3 at, bool withHome = false) {
    GameObject* body = GameObject::Create("Walker");
    body->transform()->SetPosition(at);
    body->AddComponent<Platform::Rigidbody>();
    auto* capsule = body->AddComponent<Platform::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.0f);
    capsule->SetCenter({0.0f, 0.5f, 0.0f});
    auto* mover = body->AddComponent<EntityMovement>();
    probe = body->AddComponent<VelocityProbe>();
    if (withHome) home = body->AddComponent<HomeStub>();
    return mover;
  }
  void Run(float seconds) { engine->Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }
  static Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

  static constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame
  std::unique_ptr<Platform::Engine> engine;
  VelocityProbe* probe = nullptr;
  HomeStub* home = nullptr;
};

}  // namespace MoverTest
