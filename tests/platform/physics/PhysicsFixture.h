#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsTest {

using namespace Platform;

// One engine per case; every frame is exactly one physics step of 0.02 s.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  // The layers these cases put colliders on.
  static constexpr LayerTable::Layer kLayers[] = {{0, "Default"}, {6, "Floor"},  {7, "Voxel"},  {8, "Player"},
                                                  {9, "Npc"},     {10, "Bot"},   {11, "Pet"},   {12, "House"},
                                                  {13, "House1"}, {14, "House2"}};
  // As in the city: the chunks' and floors' layers are solids no trigger hears.
  static constexpr const char* kUnheardByTriggers[] = {"Voxel", "Floor"};
  void SetUp() override {
    LayerTable::Install(kLayers, {}, kUnheardByTriggers);
    engine = std::make_unique<Engine>(EngineOptions{1, kStep});
  }
  void TearDown() override {
    engine.reset();
    Physics::ResetLayerCollisions();
    Physics::SetGravity({0.0f, -9.81f, 0.0f});
  }
  void Step(int frames = 1) { engine->Step(kStep, frames); }

  static GameObject* Box(const std::string& name, Vector3 at, Vector3 size, const char* layer = "Default",
                         bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  static Rigidbody* Body(GameObject* go, bool gravity = false, bool kinematic = false) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(gravity);
    rb->SetIsKinematic(kinematic);
    return rb;
  }

  std::unique_ptr<Engine> engine;
  std::vector<std::string> journal;  // outlives the engine: exits raised at teardown still land here
};

// Writes "<own>+<other>" on enter and "<own>-<other>" on exit, with '#' for collisions.
class ContactJournal : public Behaviour {
 public:
  explicit ContactJournal(std::vector<std::string>* journal) : journal_(journal) {}
  void OnTriggerEnter(Collider* other) override { Note("+", other); }
  void OnTriggerExit(Collider* other) override { Note("-", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("#+", c.collider);
    lastContacts = c.contacts;
  }
  void OnCollisionExit(const Collision& c) override { Note("#-", c.collider); }
  std::vector<ContactPoint> lastContacts;

 private:
  void Note(const char* what, Collider* other) {
    journal_->push_back(gameObject()->name() + what + other->gameObject()->name());
  }
  std::vector<std::string>* journal_;
};

}  // namespace PhysicsTest
