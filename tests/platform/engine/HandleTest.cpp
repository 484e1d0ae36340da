/*
 * Checks that a handle goes empty once its object has been freed, whether the object was destroyed
 * directly or together with its owner. Handles are taken first, then Destroy is called, then the
 * engine is stepped, because the freeing happens during the step.
 */
#include "platform/engine/Handle.h"

#include "tests/platform/engine/EngineFixture.h"

using namespace Platform;
using namespace EngineTest;

namespace {

class HandleTest : public EngineFixture {};

TEST_F(HandleTest, HandleOfAFreedObjectIsEmptyEvenWhenItsSlotIsReused) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> ha(a);
  // Read while the object is alive, since a must not be dereferenced after the step.
  const uint32_t slot = a->handleIndex();
  Object::Destroy(a);
  Step();
  EXPECT_FALSE(ha);
  EXPECT_EQ(ha.get(), nullptr);
  // The freed slot goes to the next object; the old handle must not see it.
  GameObject* b = GameObject::Create("b");
  Handle<GameObject> hb(b);
  EXPECT_FALSE(ha);
  EXPECT_TRUE(hb);
  EXPECT_EQ(b->handleIndex(), slot);
}

TEST_F(HandleTest, ComponentHandlesDieWithTheirObjectAndConvertToBase) {
  GameObject* go = GameObject::Create("a");
  auto& j = journal;
  Handle<Recorder> r(go->AddComponent<Recorder>(&j));
  Handle<Behaviour> asBase = r;
  Handle<Component> t(go->transform());
  EXPECT_TRUE(asBase);
  // Casting back down from the base handle must give the very same component.
  EXPECT_EQ(asBase.As<Recorder>().get(), r.get());
  Object::Destroy(go);
  EXPECT_TRUE(r.IsUsable() == false && r);  // marked, not yet freed
  Step();
  EXPECT_FALSE(r);
  EXPECT_FALSE(asBase);
  EXPECT_FALSE(t);
}

TEST_F(HandleTest, DestroyingOnlyAComponentLeavesTheObject) {
  GameObject* go = GameObject::Create("a");
  auto& j = journal;
  Handle<Recorder> r(go->AddComponent<Recorder>(&j));
  Object::Destroy(r.get());
  Step();
  EXPECT_FALSE(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(j.back(), "r.OnDestroy");
}

}  // namespace
