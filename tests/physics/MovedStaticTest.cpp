// Static colliders keep the broadphase box they were given until the world moves them, so a static collider moved
// by its parent must be found where it went, by queries and by triggers, and no longer where it was.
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

}  // namespace
}  // namespace PhysicsTest
