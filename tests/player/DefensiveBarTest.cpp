/*
 * Checks the HUD's bar of defensive items by setting the player's counts and reading the cells
 * back as short texts. Counts set before Build exercise the first load, while Counts() afterwards
 * exercises the refill through the player's update callback.
 */
#include "platform/ui/Toggle.h"
#include "tests/player/PlayerHudFixture.h"

namespace PlayerTest {
namespace {

using Ombrel::Item::View::DefensiveInventoryChildView;

class DefensiveBarTest : public PlayerHudFixture {
 protected:
  void SetUp() override {
    PlayerHudFixture::SetUp();
    // Registers the definitions ahead of Build; an id left out of this registry, such as
    // "no_such_item", gets no cell.
    for (const char* id : {"trap_bear", "trap_spike", "turret_laser"})
      registry->dictItem[id] = StateTest::StateFixture::Item(id, Ombrel::Data::ItemType::Weapon, false);
  }
  Ombrel::Character::DefensiveInventoryView& Bar() { return *view->defensiveInventoryView; }
  // "hidden", or the count text of a shown cell; "none" without a cell.
  std::string Cell(const std::string& id) {
    // Uses find because operator[] would insert an empty entry into the view's own map.
    auto it = Bar().childViews.find(id);
    if (it == Bar().childViews.end() || !it->second) return "none";
    DefensiveInventoryChildView* cell = it->second.get();
    return cell->gameObject()->activeSelf() ? cell->countText->text() : "hidden";
  }
  // Replaces the whole map instead of merging, so kinds not listed are gone from the stock, then
  // raises the update by hand.
  void Counts(std::map<std::string, int32_t> counts) {
    player->userDefensiveData = counts;
    if (player->onDefensiveUpdate) player->onDefensiveUpdate();
  }
};

TEST_F(DefensiveBarTest, FirstLoadShowsOwnedKindsOnly) {
  player->userDefensiveData = {{"trap_bear", 2}, {"trap_spike", 0}, {"turret_laser", -1}, {"no_such_item", 3}};
  Build();
  EXPECT_EQ(Cell("trap_bear"), "x2");
  EXPECT_EQ(Cell("trap_spike"), "none");
  EXPECT_EQ(Cell("turret_laser"), "none") << "old saves hold -1";
  EXPECT_EQ(Cell("no_such_item"), "none");
}

TEST_F(DefensiveBarTest, UpdatesRefillTheSameCellsAndHideEmptyOnes) {
  player->userDefensiveData = {{"trap_bear", 2}};
  Build();
  DefensiveInventoryChildView* bear = Bar().childViews["trap_bear"].get();
  // Selected without notifying, so no toggle handler runs before the refill under test.
  bear->toggle->SetIsOnWithoutNotify(true);

  Counts({{"trap_bear", 0}, {"trap_spike", 0}});
  EXPECT_EQ(Cell("trap_bear"), "hidden");
  EXPECT_FALSE(bear->toggle->isOn()) << "a hidden cell cannot stay selected";
  EXPECT_EQ(Cell("trap_spike"), "hidden") << "a kind first seen at 0 gets its cell, hidden";

  Counts({{"trap_bear", 3}, {"trap_spike", 1}, {"turret_laser", 1}});
  // Compares pointers: a rebuilt cell with the same text would fail.
  EXPECT_EQ(Bar().childViews["trap_bear"].get(), bear) << "the same cell comes back";
  EXPECT_EQ(Cell("trap_bear"), "x3");
  EXPECT_EQ(Cell("trap_spike"), "x1");
  EXPECT_EQ(Cell("turret_laser"), "x1");

  Counts({{"trap_bear", -1}});
  EXPECT_EQ(Cell("trap_bear"), "hidden") << "a count below 0 is as empty as 0, not \"x-1\"";
  // The stock goes from -1 to 1; plain addition would give 0 and leave the cell hidden. No
  // Counts() call follows, so adding must refresh the bar itself.
  player->AddItemDefensive(registry->dictItem["trap_bear"]);
  EXPECT_EQ(Cell("trap_bear"), "x1") << "one bought over an old save's -1 shows as one";
}

TEST_F(DefensiveBarTest, SelectingFromThePickupSetsTheCellWithoutEquipping) {
  player->userDefensiveData = {{"trap_bear", 2}, {"trap_spike", 1}};
  Build();
  int clicks = 0;
  // The counter can be attached only after Build has made the cell, and it takes the place of any
  // earlier click handler.
  Bar().childViews["trap_bear"]->onClickItem = [&clicks](const Ombrel::Data::ItemDataSO*, bool) { ++clicks; };
  view->OnSelectCurrentItem("trap_bear", true);
  EXPECT_TRUE(Bar().childViews["trap_bear"]->IsOn());
  EXPECT_EQ(clicks, 0) << "the selection is shown, not raised again";
  view->OnSelectCurrentItem("no_such_item", true);  // nothing to select
}

}  // namespace
}  // namespace PlayerTest
