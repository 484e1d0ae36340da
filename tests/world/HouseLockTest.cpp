/*
 * Follows house locks from SetLockHouse to the moment they run out, checking the gate, the
 * countdown text and the owner's flag. MakeHouse builds a player's or a rival's house, and one
 * Step follows before the locks are used. Here Step takes the number of frames first and then
 * their length, so Step(57, 1.0f) is 57 frames of one second.
 */
#include "npc/behavior_tree/NPCBlackboard.h"
#include "platform/engine/LayerMask.h"
#include "tests/support/HouseFixture.h"

namespace HousesTest {
namespace {

using HouseLockTest = HouseFixture;

const char* const kIdleFree = "60s\n\n<color=#FF0000>free</color>";

std::string Counting(int seconds) { return "Locked:\n" + std::to_string(seconds) + "s\n<color=#FF000000>.</color>"; }

// A free lock counts down in whole seconds of game time and opens the gate on the step that reaches 0.
TEST_F(HouseLockTest, AFreeLockCountsDownOneSecondPerStepAndUnlocksAtZero) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  ItemController* lock = home->itemLockFree.get();
  EXPECT_EQ(lock->txtCanvas->text(), kIdleFree);
  lock->SetLockHouse();
  EXPECT_TRUE(home->IsLocked());
  EXPECT_TRUE(home->objGateLock->activeSelf());
  EXPECT_EQ(lock->txtCanvas->text(), Counting(60));

  struct Row {
    float frame;
    int left;
  };
  // A frame takes off one second at most, and what goes beyond it is dropped: 2.5 s turns 59 into
  // 58 rather than 56. Shorter frames add up, so the first half second changes nothing and the
  // second one gives 57.
  const Row rows[] = {{1.0f, 59}, {2.5f, 58}, {0.5f, 58}, {0.5f, 57}};
  for (const Row& row : rows) {
    Step(1, row.frame);
    EXPECT_EQ(lock->GetTimeCurrent(), static_cast<float>(row.left)) << "after a frame of " << row.frame;
  }
  Step(57, 1.0f);
  EXPECT_FALSE(home->IsLocked()) << "no blackboard needed to unlock the player's house";
  EXPECT_FALSE(home->objGateLock->activeSelf());
  EXPECT_EQ(lock->txtCanvas->text(), kIdleFree);
}

TEST_F(HouseLockTest, ARewardedLockHidesTheFreeLockUntilItEnds) {
  HouseController* rival = MakeHouse(false, 0, 0);
  Step();
  auto blackboard = std::make_shared<KT52::NPC::NPCBlackboard>();
  rival->SetupBlackboard(blackboard);
  // Set by hand, so the cleared flag at the end can only come from the lock running out.
  blackboard->isHomeLocked = true;
  rival->itemLockReward->SetLockHouse();
  EXPECT_TRUE(rival->IsLocked());
  EXPECT_FALSE(rival->itemLockFree->gameObject()->activeSelf());
  Step(180, 1.0f);
  EXPECT_FALSE(rival->IsLocked());
  EXPECT_TRUE(rival->itemLockFree->gameObject()->activeSelf());
  EXPECT_FALSE(blackboard->isHomeLocked) << "the lock's end clears the owner's flag";
}

TEST_F(HouseLockTest, OpeningTheSecondFloorDuringALockClosesItsGateWithTheSameTimeLeft) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  home->itemLockFree->SetLockHouse();
  Step(10, 1.0f);
  // The free lock has 60 - 10 = 50 s left, and the second floor's lock must take over that rest
  // instead of starting again at 60.
  home->SetUnlock2ndFloor();
  EXPECT_TRUE(home->objGateLock2ndFloor->activeSelf());
  EXPECT_EQ(home->objGateLock2ndFloor->layer(), Platform::LayerMask::NameToLayer("House"));
  EXPECT_TRUE(home->itemLockFreeFloor2->gameObject()->activeSelf());
  EXPECT_EQ(home->itemLockFreeFloor2->GetTimeCurrent(), 50.0f);
  Step(50, 1.0f);
  EXPECT_FALSE(home->IsLocked());
  EXPECT_FALSE(home->objGateLock2ndFloor->activeSelf());
}

TEST_F(HouseLockTest, ThePlayersOwnGateLetsThePlayerAndHouseLayersThrough) {
  HouseController* home = MakeHouse(true, 0, 0);
  HouseController* rival = MakeHouse(false, 0, 0, {0, 0, 30});
  Step();
  const int32_t passes = Platform::LayerMask::GetMask({"Player", "House"});
  // Both layer bits must be set, and further ones are allowed; the rival's gate must exclude no
  // layer at all.
  EXPECT_EQ(home->objGateLock->GetComponent<Platform::Collider>()->excludeLayers() & passes, passes);
  EXPECT_EQ(rival->objGateLock->GetComponent<Platform::Collider>()->excludeLayers(), 0);
  EXPECT_EQ(rival->objGateLock->layer(), rival->gameObject()->layer());
}

}  // namespace
}  // namespace HousesTest
