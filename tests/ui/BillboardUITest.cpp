// A world label faces along the camera every frame, whatever moved since: the camera (also back to a rotation it had
// before, as a camera on a physics body does), the label, the house it hangs on, or another hand on its rotation.
// After each frame the label holds, bit for bit, the rotation a fresh turn of a twin standing where it stands gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SameBits.h"
#include "platform/render/Camera.h"
#include "ui/BillboardUI.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::SameBits;
using Platform::Transform;
using Platform::Vector3;

class BillboardUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    body = GameObject::Create("Body")->transform();
    body->SetPosition({3.0f, 0.0f, -7.0f});
    GameObject* eye = GameObject::Create("Main Camera", body);
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Platform::Camera>()->transform();
    camera->SetLocalPosition({0.0f, 2.0f, -4.0f});
    house = GameObject::Create("House")->transform();
    house->SetPosition({10.0f, 0.0f, 20.0f});
    house->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    label = GameObject::Create("Label", house)->transform();
    label->SetLocalPosition({0.0f, 4.5f, 1.25f});
    label->gameObject()->AddComponent<Ombrel::UI::BillboardUI>();
    twin = GameObject::Create("Twin", house)->transform();
  }
  void TearDown() override { engine.reset(); }

  // The rotation a label standing where this one stands takes when it turns afresh.
  Quaternion FreshTurn() {
    if (twin->parent() != label->parent()) twin->SetParent(label->parent(), false);
    twin->SetLocalPosition(label->localPosition());
    twin->LookAt(twin->position() + camera->forward(), camera->up());
    return twin->localRotation();
  }
  void Frame() { engine->Step(1.0f / 60.0f); }

  std::unique_ptr<Platform::Engine> engine;
  Transform* body = nullptr;
  Transform* camera = nullptr;
  Transform* house = nullptr;
  Transform* label = nullptr;
  Transform* twin = nullptr;
};

TEST_F(BillboardUITest, EachFrameTheLabelHoldsTheTurnTheCameraAndItsOwnPlaceGiveNow) {
  const Quaternion level = Quaternion::Euler(20.0f, 35.0f, 0.0f);
  const Quaternion nudged = Quaternion::Euler(20.0f, 35.0001f, 0.0f);  // the body's rotation rewritten a hair off
  Transform* street = GameObject::Create("Street")->transform();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"first frame", [] {}},
      {"nothing moved", [] {}},
      {"camera turned", [&] { camera->SetRotation(level); }},
      {"body turned a hair, camera held", [&] { body->SetRotation(nudged); camera->SetRotation(level); }},
      {"body back, camera back to a rotation seen before", [&] { body->SetRotation({}); camera->SetRotation(level); }},
      {"the hair-off rotation comes back", [&] { body->SetRotation(nudged); camera->SetRotation(level); }},
      {"another hand turned the label", [&] { label->SetLocalRotation(Quaternion::Euler(0.0f, 10.0f, 0.0f)); }},
      {"the label moved up", [&] { label->SetLocalPosition({0.0f, 5.0f, 1.25f}); }},
      {"back where it stood", [&] { label->SetLocalPosition({0.0f, 4.5f, 1.25f}); }},
      {"the house turned under it", [&] { house->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f)); }},
      {"the house turned back", [&] { house->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f)); }},
      {"the house moved far off", [&] { house->SetPosition({4000.0f, 0.0f, -3000.0f}); }},
      {"the label hung elsewhere", [&] { label->SetParent(street, false); }},
      {"the label hung at the root", [&] { label->SetParent(nullptr, false); }},
      {"camera looks straight down", [&] { camera->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Frame();
    EXPECT_TRUE(SameBits(label->localRotation(), FreshTurn()));
    EXPECT_GT(Vector3::Dot(label->forward(), camera->forward()), 0.999f) << "faces along the camera";
  }
}

}  // namespace
