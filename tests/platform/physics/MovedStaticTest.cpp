// What the world remembers between steps must answer as a fresh look would. Static colliders keep the broadphase box
// they were given until the world moves them, so a static collider moved by its parent must be found where it went,
// by queries and by triggers, and no longer where it was; a collider given a new parent or a trigger given a new
// shape is rebuilt though nothing else changed; pairs that begin in one step are raised in collider order.
#include "PhysicsFixture.h"
#include "platform/physics/RaycastHit.h"

namespace PhysicsTest {
namespace {

using MovedStatic = PhysicsFixture;

// Straight down at x, seeing only the "Default" layer (the walker stands on "Npc").
bool HitsAt(float x) {
  RaycastHit hit;
  return Physics::Raycast({x, 10, 0}, {0, -1, 0}, hit, 20.0f, LayerMask::GetMask({"Default"}));
}

TEST_F(MovedStatic, AParentsMoveCarriesItsStaticColliderForRaysAndTriggers) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* wall = Box("wall", {0, 0, 0}, {1, 1, 1});
  wall->transform()->SetParent(holder->transform());
  GameObject* zone = Box("zone", {0, 0, 0}, {1, 1, 1}, "Default", true);
  zone->transform()->SetParent(holder->transform());
  zone->AddComponent<ContactJournal>(&journal);
  GameObject* walker = Box("walker", {20, 0, 0}, {1, 1, 1}, "Npc");
  Body(walker, false, true);
  Step(3);
  ASSERT_TRUE(HitsAt(0));
  ASSERT_FALSE(HitsAt(20));

  holder->transform()->SetPosition({20, 0, 0});  // onto the parked walker
  Step();
  EXPECT_FALSE(HitsAt(0));
  EXPECT_TRUE(HitsAt(20));
  EXPECT_EQ(journal, std::vector<std::string>{"zone+walker"});

  holder->transform()->SetLocalEulerAngles({0, 0, 90});  // turning in place keeps it there
  Step();
  EXPECT_TRUE(HitsAt(20));
  holder->transform()->SetPosition({-20, 0, 0});
  Step();
  EXPECT_FALSE(HitsAt(20));
  EXPECT_TRUE(HitsAt(-20));
  EXPECT_EQ(journal, (std::vector<std::string>{"zone+walker", "zone-walker"}));
}

// A collider leaving and re-entering the world (disabled, then enabled elsewhere) gets a fresh box.
TEST_F(MovedStatic, AReEnabledStaticColliderIsFoundWhereItStandsNow) {
  GameObject* wall = Box("wall", {0, 0, 0}, {1, 1, 1});
  Step(2);
  auto* box = wall->GetComponent<BoxCollider>();
  box->SetEnabled(false);
  Step();
  wall->transform()->SetPosition({7, 0, 0});
  box->SetEnabled(true);
  Step(2);
  EXPECT_FALSE(HitsAt(0));
  EXPECT_TRUE(HitsAt(7));
}

// The world lists the colliders it follows once per build: one added later is followed when it moves, one destroyed
// is no longer looked at.
TEST_F(MovedStatic, AColliderAddedOrDestroyedLaterKeepsTheFollowedListTrue) {
  GameObject* old = Box("old", {-7, 0, 0}, {1, 1, 1});
  Step(2);
  GameObject* late = Box("late", {0, 0, 0}, {1, 1, 1});
  Step();
  late->transform()->SetPosition({7, 0, 0});
  Step();
  EXPECT_FALSE(HitsAt(0));
  EXPECT_TRUE(HitsAt(7));
  Object::Destroy(old);
  Step();
  EXPECT_FALSE(HitsAt(-7));
  late->transform()->SetPosition({3, 0, 0});
  Step();
  EXPECT_FALSE(HitsAt(7));
  EXPECT_TRUE(HitsAt(3));
}

// The world looks for new parents only after a parent or layer changed somewhere; a box moved under a falling body
// must become part of it, so the body lands on the floor instead of falling through with its box in tow.
TEST_F(MovedStatic, AColliderGivenABodyAsParentJoinsIt) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* faller = GameObject::Create("faller");
  faller->transform()->SetPosition({0, 3, 0});
  Body(faller, true);
  GameObject* box = Box("box", {5, 5, 0}, {1, 1, 1});
  Step(3);
  box->transform()->SetParent(faller->transform(), false);
  box->transform()->SetLocalPosition({0, 0, 0});
  Step(150);
  EXPECT_NEAR(faller->transform()->position().y, 0.5f, 0.05f);
}

// A standing trigger pair keeps its last answer only while shapes and poses are unchanged.
TEST_F(MovedStatic, AShrunkTriggerAnswersAgainWhereItStands) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 1, 4}, "Default", true);
  zone->AddComponent<ContactJournal>(&journal);
  GameObject* walker = Box("walker", {1.5f, 0, 0}, {1, 1, 1}, "Npc");
  Body(walker, false, true);
  Step(3);
  ASSERT_EQ(journal, std::vector<std::string>{"zone+walker"});
  zone->GetComponent<BoxCollider>()->SetSize({1, 1, 1});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"zone+walker", "zone-walker"}));
  zone->GetComponent<BoxCollider>()->SetSize({4, 1, 4});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"zone+walker", "zone-walker", "zone+walker"}));
}

TEST_F(MovedStatic, PairsBeginningInOneStepAreRaisedInColliderOrder) {
  for (const char* name : {"first", "second", "third"}) Box(name, {0, 0, 0}, {2, 2, 2}, "Default", true);
  GameObject* walker = Box("walker", {30, 0, 0}, {1, 1, 1}, "Npc");
  Body(walker, false, true);
  walker->AddComponent<ContactJournal>(&journal);
  Step(2);
  walker->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"walker+first", "walker+second", "walker+third"}));
  walker->transform()->SetPosition({30, 0, 0});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"walker+first", "walker+second", "walker+third", "walker-first",
                                               "walker-second", "walker-third"}));
}

}  // namespace
}  // namespace PhysicsTest
