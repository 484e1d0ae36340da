// A held item stays on its attach bone whatever moved since the last frame: the arm above the bone, the bone, the
// handle inside the item, its eulerHandle, or another hand on the item; also when nothing moved for a while, and
// when the item hangs somewhere other than the bone. After each frame the item holds, bit for bit, the pose a twin
// rig gets from placing its item afresh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SameBits.h"
#include "world/AttachEquipItem.h"
#include "world/ItemCtr.h"

namespace {

using Ombrel::Character::AttachEquipItem;
using Ombrel::Item::ItemCtr;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::SameBits;
using Platform::Transform;
using Platform::Vector3;

// A character's arm, the wrist bone on it, and an item held by a handle one grip away from its origin.
struct Rig {
  Transform* arm = nullptr;
  Transform* bone = nullptr;
  ItemCtr* item = nullptr;
  Transform* handle = nullptr;

  explicit Rig(const char* name) {
    arm = GameObject::Create(std::string(name) + "Arm")->transform();
    arm->SetPosition({4.0f, 1.0f, -2.0f});
    bone = GameObject::Create("Wrist_R", arm)->transform();
    bone->SetLocalPosition({0.05f, -0.26f, 0.0f});
    bone->SetLocalRotation(Quaternion::Euler(10.0f, 0.0f, 30.0f));
    GameObject* held = GameObject::Create("Sword", bone);
    item = held->AddComponent<ItemCtr>();
    item->inited = true;
    item->eulerHandle = {90.0f, 0.0f, 0.0f};
    handle = GameObject::Create("PosHandle", held->transform())->transform();
    handle->SetLocalPosition({0.0f, 0.05f, 0.0f});
    item->posHandle = handle;
  }
  Transform* itemTransform() const { return item->transform(); }
};

// The placement every frame works out afresh.
void PlaceAfresh(Rig& rig) {
  Transform* t = rig.itemTransform();
  t->SetLocalEulerAngles(rig.item->eulerHandle);
  const Vector3 offset = rig.handle->position() - t->position();
  t->SetPosition(rig.bone->position() - offset);
}

class AttachEquipItemTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Platform::Engine>(); }
  void TearDown() override { engine.reset(); }
  std::unique_ptr<Platform::Engine> engine;
};

TEST_F(AttachEquipItemTest, EachFrameTheItemHoldsThePoseAFreshPlacementGives) {
  Rig held("Held");
  Rig twin("Twin");
  held.bone->gameObject()->AddComponent<AttachEquipItem>()->SetAttachItem(held.item);
  Transform* heldShelf = GameObject::Create("Shelf")->transform();
  Transform* twinShelf = GameObject::Create("TwinShelf")->transform();
  struct Case {
    const char* what;
    std::function<void(Rig&, Transform* shelf)> change;
  };
  const auto still = [](Rig&, Transform*) {};
  const Case cases[] = {
      {"first frame", still},
      {"nothing moved", still},
      {"nothing moved for a while", still},
      {"still nothing", still},
      {"the arm walked on", [](Rig& r, Transform*) { r.arm->SetPosition({4.5f, 1.0f, -2.0f}); }},
      {"the arm stopped", still},
      {"the arm stood still", still},
      {"the bone turned", [](Rig& r, Transform*) { r.bone->SetLocalRotation(Quaternion::Euler(10.0f, 5.0f, 30.0f)); }},
      {"the bone turned back", [](Rig& r, Transform*) { r.bone->SetLocalRotation(Quaternion::Euler(10.0f, 0.0f, 30.0f)); }},
      {"settled again", still},
      {"the handle slid", [](Rig& r, Transform*) { r.handle->SetLocalPosition({0.0f, 0.08f, 0.01f}); }},
      {"settled", still},
      {"eulerHandle changed", [](Rig& r, Transform*) { r.item->eulerHandle = {0.0f, 0.0f, 45.0f}; }},
      {"settled", still},
      {"another hand moved the item", [](Rig& r, Transform*) { r.itemTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f}); }},
      {"another hand turned the item", [](Rig& r, Transform*) { r.itemTransform()->SetLocalRotation({}); }},
      {"settled", still},
      {"the item hung on a shelf", [](Rig& r, Transform* shelf) { r.itemTransform()->SetParent(shelf, false); }},
      {"settled on the shelf", still},
      {"the arm walked while the item hung elsewhere", [](Rig& r, Transform*) { r.arm->SetPosition({9.0f, 1.0f, 0.0f}); }},
      {"the shelf moved", [](Rig&, Transform* shelf) { shelf->SetPosition({0.0f, 3.0f, 0.0f}); }},
      {"settled", still},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(held, heldShelf);
    c.change(twin, twinShelf);
    engine->Step(1.0f / 60.0f);
    PlaceAfresh(twin);
    EXPECT_TRUE(SameBits(held.itemTransform()->localPosition(), twin.itemTransform()->localPosition()));
    EXPECT_TRUE(SameBits(held.itemTransform()->localRotation(), twin.itemTransform()->localRotation()));
    EXPECT_LT(Vector3::Distance(held.handle->position(), held.bone->position()), 1e-4f) << "the handle on the bone";
  }
}

}  // namespace
