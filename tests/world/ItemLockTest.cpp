#include "tests/world/ItemsFixture.h"
#include "world/ItemController.h"

namespace ItemsTest {
namespace {

using Ombrel::Controller::ItemController;

class ItemLockTest : public ItemsFixture {
 protected:
  void Seconds(float s) { Step(std::max(1, static_cast<int>(s * 60.0f + 0.5f))); }
};

// The avatar's touch on its free lock pad: locks at once; a touch while the lock runs does nothing; after the end
// the pad locks again.
TEST_F(ItemLockTest, TheFreePadLocksThePlayersHouseOnceAtATime) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  ItemController* pad = home->itemLockFree.get();
  pad->OnClaimItem();
  EXPECT_TRUE(home->IsLocked());
  EXPECT_EQ(pad->GetTimeCurrent(), 60.0f);
  Step(10, 1.0f);
  pad->OnClaimItem();
  EXPECT_EQ(pad->GetTimeCurrent(), 50.0f);
  Step(50, 1.0f);
  EXPECT_FALSE(home->IsLocked());
  pad->OnClaimItem();
  EXPECT_TRUE(home->IsLocked());
  EXPECT_EQ(pad->GetTimeCurrent(), 60.0f);
}

TEST_F(ItemLockTest, TheRewardedPadLocksAfterItsAdAndHidesTheFreePad) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  ItemController* pad = home->itemLockReward.get();
  pad->OnClaimItem();
  Seconds(0.55f);
  ASSERT_EQ(ads.pending.size(), 1u);
  EXPECT_FALSE(home->IsLocked());
  ads.Answer(true);
  Seconds(0.15f);
  EXPECT_TRUE(home->IsLocked());
  EXPECT_EQ(pad->GetTimeCurrent(), 180.0f);
  EXPECT_FALSE(home->itemLockFree->gameObject()->activeSelf());
}

TEST_F(ItemLockTest, ARivalsPadsNeverHoldNorLockForThePlayer) {
  HouseController* rival = MakeHouse(false, 0, 0, {30.0f, 0.0f, 0.0f});
  Step();
  rival->itemLockFree->OnClaimItem();
  rival->itemLockReward->OnClaimItem();
  Seconds(0.6f);
  EXPECT_FALSE(rival->IsLocked());
  EXPECT_TRUE(ads.pending.empty());
}

// A trap's auto-lock takes the free pad only when no lock of the house runs, the rewarded one included (which
// leaves the hidden free pad's own countdown at 0).
TEST_F(ItemLockTest, AutoLockIsRefusedWhileAnyLockOfTheHouseRuns) {
  HouseController* home = MakeHouse(true, 0, 0);
  Step();
  ItemController* free = home->itemLockFree.get();
  home->itemLockReward->SetLockHouse();
  EXPECT_FALSE(free->SetAutoLockGate());
  EXPECT_EQ(free->GetTimeCurrent(), 0.0f);
  Step(180, 1.0f);
  ASSERT_FALSE(home->IsLocked());

  EXPECT_TRUE(free->SetAutoLockGate());
  EXPECT_TRUE(home->IsLocked());
  EXPECT_EQ(free->GetTimeCurrent(), 60.0f);
  EXPECT_FALSE(free->SetAutoLockGate());
  Step(60, 1.0f);
  EXPECT_FALSE(home->IsLocked());
}

TEST_F(ItemLockTest, TheUnlockItemOpensThePlayersSecondFloorAfterItsAds) {
  HouseController* home = MakeHouse(true, 0, 0);
  ItemController* unlock = HouseFixture::Item(home->gameObject(), "unlock_2nd_floor", 3, 60.0f);
  unlock->itemType = Ombrel::Controller::Item_type::UnlockFloor;
  home->itemUnlockFloor = unlock;
  Step();
  unlock->SetItemOfHouseOwner(home);
  for (int i = 0; i < 3; ++i) {
    unlock->OnClaimItem();
    Seconds(0.55f);
    ads.Answer(true);
    Seconds(0.15f);
  }
  EXPECT_TRUE(home->isUnlock2ndFloor);
  EXPECT_FALSE(unlock->gameObject()->activeSelf());
  EXPECT_TRUE(player->IsUnlockItem("unlock_2nd_floor"));
}

}  // namespace
}  // namespace ItemsTest
