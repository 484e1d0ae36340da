/*
 * Checks the defensive shop popup inside the test process: restock rounds, stock labels, coin and
 * ad purchases and the countdown. RowData and MakeShop prepare a shop, and ShowPopup opens it with
 * the seconds left on the timer and the number of rounds missed while it was closed. The tests
 * then press buttons, run rounds or step the engine, and read the row views, the player's coins
 * and the owned counts. RowOf and Stock are used only after the first ShowPopup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "platform/content/ContentLocation.h"
#include "platform/engine/Random.h"
#include "state/ContentLibrary.h"
#include "tests/ui/PopupScreensFixture.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/PopupShop.h"

using namespace Ombrel;
using Data::RarityType;
using Popup::ItemDefensiveData;
using Popup::PopupShop;
using Row = Popup::Item::ItemDefensiveChildView;
using ScreensTest::ScriptedRewardAds;

namespace {

constexpr float kNever = -1.0f;  // below every roll
// Passes the roll in each round, so the tests can predict which rows gain stock.
constexpr float kAlways = 100.0f;

class ShopPopupTest : public ScreensTest::PopupScreensFixture {
 protected:
  void SetUp() override {
    PopupScreensFixture::SetUp();
    // These four ids can be bought; the purchase test relies on "unknown_item" not being among
    // them.
    for (const char* id : {"trap_a", "trap_b", "turret_a", "turret_b"})
      registry->itemDataSOs.push_back(Item(id, Data::ItemType::Weapon, false));
    Index();
    // A fixed seed makes the random amounts repeat from run to run.
    Platform::Random::InitState(3);
  }
  static ItemDefensiveData RowData(const std::string& id, RarityType rarity, float rate, int x, int y,
                                   int64_t price = 100) {
    ItemDefensiveData row;
    row.idItem = id;
    row.nameItem = id;
    row.priceItem = price;
    // x is the least and y the most a successful roll adds; equal values make the gain exact.
    row.amountRestock = {x, y};
    row.rarityType = rarity;
    row.rateRestock = rate;
    return row;
  }
  // The shop from its template with these rows, created the way the registry does (inactive until opened).
  PopupShop* MakeShop(std::vector<ItemDefensiveData> rows, bool epicFallback) {
    Platform::GameObject* object =
        Platform::Instantiate(Platform::Template{UI::PopupTemplates::kDefensive}, canvasRect->transform());
    auto* shop = object->GetComponent<PopupShop>();
    // Rows and fallback switch are set before the first ShowPopup, which needs them to show the
    // shop.
    shop->itemDefensiveData = std::move(rows);
    shop->enbleRestockEpic = epicFallback;
    return shop;
  }
  static std::vector<int> Stock(PopupShop* shop) {
    std::vector<int> out;
    for (const auto& row : shop->lstItemDefensive) out.push_back(row->inStock);
    return out;
  }
  // An index past the last row throws here, so the test fails instead of reading beyond the list.
  static Row* RowOf(PopupShop* shop, size_t i) { return shop->lstItemDefensive.at(i).get(); }
  // An item the player doesn't own yet has no entry in the map and counts as 0.
  int32_t Owned(const std::string& id) const {
    auto it = player->userDefensiveData->find(id);
    return it == player->userDefensiveData->end() ? 0 : it->second;
  }
};

TEST_F(ShopPopupTest, FirstOpeningShowsEmptyRowsThenRunsTheMissedRoundsAndShieldsThePlayer) {
  PopupShop* shop = MakeShop({RowData("trap_a", RarityType::Rare, kNever, 1, 1),
                              RowData("trap_b", RarityType::Rare, kAlways, 2, 4)},
                             false);
  // No round was missed, so even the row that is sure to roll starts without stock.
  shop->ShowPopup(100.0f, 0);
  Row* empty = RowOf(shop, 0);
  EXPECT_EQ(empty->txtInStock->text(), "x0 in stock");
  EXPECT_EQ(empty->txtInStock->color(), (Platform::Color{1, 0, 0, 1}));
  EXPECT_FALSE(empty->btnBuy->interactable());
  EXPECT_EQ(empty->txtCost->text(), "100");
  ASSERT_EQ(character.shields.size(), 1u);
  // The shield of an open shop has no automatic end; closing swaps it for one of 0.1 s that
  // switches itself off.
  EXPECT_FLOAT_EQ(character.shields[0].time, 1.0f);
  EXPECT_FALSE(character.shields[0].autoOff);
  EXPECT_FLOAT_EQ(shop->timerRestock, 100.0f);

  shop->Hide(true);
  ASSERT_EQ(character.shields.size(), 2u);
  EXPECT_FLOAT_EQ(character.shields[1].time, 0.1f);
  EXPECT_TRUE(character.shields[1].autoOff);

  // Three rounds missed: each one adds 2 to 4 to the sure row, the row that never rolls keeps 0.
  shop->ShowPopup(50.0f, 3);
  EXPECT_EQ(RowOf(shop, 0)->inStock, 0);
  EXPECT_GE(RowOf(shop, 1)->inStock, 6);
  EXPECT_LE(RowOf(shop, 1)->inStock, 12);
  EXPECT_EQ(RowOf(shop, 1)->txtInStock->color(), (Platform::Color{0, 1, 0, 1}));
  EXPECT_TRUE(RowOf(shop, 1)->btnBuy->interactable());
}

// Each case opens a shop without stock, runs five rounds and compares the total with what the
// rolls and the fallback should give. In the Legendary case one unit comes from the roll and one
// from the fallback, so round 3 expects 1 * 3 + 1 * 3 = 6. With an Epic row restocked the fallback
// stays out and round 3 expects 3.
TEST_F(ShopPopupTest, RoundsRollEachRowAndTheEpicFallbackGivesOneUnitOnlyWhenNoEpicGainedStock) {
  const struct {
    const char* name;
    std::vector<ItemDefensiveData> rows;
    bool fallback;
    // Zero and -1 both add nothing to the expected total.
    int fallbackUnits;  // units the fallback adds per round, over the Epic-or-better rows
  } cases[] = {
      {"an empty Epic range is no Epic restock", {RowData("trap_a", RarityType::Epic, kAlways, 0, 0),
                                                  RowData("turret_a", RarityType::Legendary, kNever, 1, 1),
                                                  RowData("trap_b", RarityType::Rare, kNever, 1, 1)},
       true, 1},
      {"switch off", {RowData("trap_a", RarityType::Epic, kNever, 1, 1),
                      RowData("turret_a", RarityType::Legendary, kNever, 1, 1)},
       false, 0},
      {"an Epic row restocked", {RowData("trap_a", RarityType::Epic, kAlways, 1, 1),
                                 RowData("turret_a", RarityType::Legendary, kNever, 1, 1)},
       true, -1},
      {"a Legendary restock does not count as Epic", {RowData("turret_a", RarityType::Legendary, kAlways, 1, 1),
                                                      RowData("trap_a", RarityType::Epic, kNever, 1, 1)},
       true, 1},
      {"no row Epic or better", {RowData("trap_b", RarityType::Rare, kNever, 1, 1)}, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new shop for each case, so stock from one case can't carry over into the next.
    PopupShop* shop = MakeShop(c.rows, c.fallback);
    shop->ShowPopup(160.0f, 0);
    int rolled = 0;  // what the rows' own rolls give per round
    // Taking y as the gain is exact only because the rows in the table have x equal to y. A case
    // with an open range would need bounds instead.
    for (const auto& row : c.rows)
      if (row.rateRestock >= 0.0f) rolled += row.amountRestock.y;
    for (int round = 1; round <= 5; ++round) {
      shop->RestockItemDefensive(true);
      int total = 0;
      // The sum over all rows is compared, so it doesn't matter which of the Epic-or-better rows
      // the fallback picked.
      for (int units : Stock(shop)) total += units;
      const int expected = rolled * round + (c.fallbackUnits > 0 ? c.fallbackUnits * round : 0);
      EXPECT_EQ(total, expected) << "round " << round;
    }
    // The Rare rows in the table never roll, so a unit found here could only have come from the
    // fallback. The comparison relies on RarityType being declared in rising order.
    for (size_t i = 0; i < c.rows.size(); ++i)
      if (c.rows[i].rarityType <= RarityType::Rare) { EXPECT_EQ(RowOf(shop, i)->inStock, 0); }
    shop->RestockItemDefensive(false);  // no round
    Platform::Object::Destroy(shop->gameObject());
    Step();
  }
}

TEST_F(ShopPopupTest, CoinPurchasesNeedStockAndCoinsWhileAdPurchasesNeedNeither) {
  PopupShop* shop = MakeShop({RowData("trap_a", RarityType::Rare, kAlways, 1, 1, 500),
                              RowData("unknown_item", RarityType::Rare, kAlways, 1, 1, 10)},
                             false);
  player->user_coin = 500;
  // The one missed round gives both rows exactly one unit.
  shop->ShowPopup(160.0f, 1);
  Row* row = RowOf(shop, 0);
  ASSERT_EQ(row->inStock, 1);
  EXPECT_TRUE(row->btnBuy->interactable());
  row->btnBuy->Press();  // exactly the price: bought, nothing left
  EXPECT_EQ(player->user_coin, 0);
  EXPECT_EQ(Owned("trap_a"), 1);
  EXPECT_EQ(row->txtInStock->text(), "x0 in stock");
  EXPECT_EQ(row->txtInStock->color(), (Platform::Color{1, 0, 0, 1}));
  EXPECT_FALSE(row->btnBuy->interactable());

  // A coin purchase that arrives anyway (stale button) with no stock left does nothing, even with the coins.
  player->user_coin = 5000;
  // Calls the handler directly, because the button is already off and would hide whether the
  // handler checks the stock itself.
  row->OnClickBuy();
  EXPECT_EQ(player->user_coin, 5000);
  EXPECT_EQ(row->inStock, 0);
  EXPECT_EQ(Owned("trap_a"), 1);

  // The first ad pays out and the second finds no ad, so two clicks raise the owned count by one,
  // from 1 to 2. Stock and coins stay as they were.
  ads.script = {ScriptedRewardAds::Answer::Reward, ScriptedRewardAds::Answer::NoAd};
  row->OnClickBuyReward();
  row->OnClickBuyReward();
  EXPECT_EQ(Owned("trap_a"), 2);
  EXPECT_EQ(row->inStock, 0);
  EXPECT_EQ(player->user_coin, 5000);

  // A row whose item the registry does not know sells nothing.
  Row* unknown = RowOf(shop, 1);
  // One unit in stock and 5000 coins against a price of 10: only the unknown id can stop this
  // sale.
  unknown->OnClickBuy();
  EXPECT_EQ(unknown->inStock, 1);
  EXPECT_EQ(player->user_coin, 5000);
}

// The rows share the player's coins, so a purchase in one row has to refresh the buttons of the
// others as well.
TEST_F(ShopPopupTest, EveryRowsBuyButtonIsFreshAtEachOpeningAndPurchase) {
  PopupShop* shop = MakeShop({RowData("trap_a", RarityType::Rare, kAlways, 3, 3, 100),
                              RowData("trap_b", RarityType::Rare, kAlways, 3, 3, 1000)},
                             false);
  player->user_coin = 50;
  shop->ShowPopup(160.0f, 1);
  EXPECT_FALSE(RowOf(shop, 0)->btnBuy->interactable());
  shop->Hide(true);
  player->user_coin = 1100;  // coins came while the shop was closed
  // Opened with no missed rounds, so the three units from the first opening remain and only the
  // new coins can turn the buttons on.
  shop->ShowPopup(160.0f, 0);
  Step(20);  // the fade-in ends; until then the popup takes no input
  EXPECT_TRUE(RowOf(shop, 0)->btnBuy->interactable());
  EXPECT_TRUE(RowOf(shop, 1)->btnBuy->interactable());
  RowOf(shop, 0)->btnBuy->Press();  // 1000 left: the other row is still affordable
  EXPECT_TRUE(RowOf(shop, 1)->btnBuy->interactable());
  RowOf(shop, 0)->btnBuy->Press();  // 900 left: the dearer row turns off at once
  EXPECT_FALSE(RowOf(shop, 1)->btnBuy->interactable());
  // One unit is left, and 900 coins still cover the price of 100.
  EXPECT_TRUE(RowOf(shop, 0)->btnBuy->interactable());
}

TEST_F(ShopPopupTest, TheTimerReadsWholeMinutesAndSecondsAndRunsARoundWhenItEnds) {
  PopupShop* shop = MakeShop({RowData("trap_a", RarityType::Rare, kAlways, 1, 1)}, false);
  shop->timeRequireRestock = 160.0f;
  shop->ShowPopup(159.55f, 0);
  // 159.55 - 0.05 leaves about 159.5 s, and 159 whole seconds are 2 * 60 + 39. Rounding up would
  // show 02:40.
  Step(3);  // 0.05 s
  EXPECT_EQ(shop->txtTimeRestock->text(), "02:39");
  // Less than one frame of 1/60 s, so the next step ends the countdown. That frame still shows
  // 00:00 while the round runs and the timer returns to 160; the frame after it shows 02:39.
  shop->timerRestock = 0.01f;
  Step();
  EXPECT_EQ(shop->txtTimeRestock->text(), "00:00");
  EXPECT_EQ(RowOf(shop, 0)->inStock, 1);
  EXPECT_FLOAT_EQ(shop->timerRestock, 160.0f);
  Step();
  EXPECT_EQ(shop->txtTimeRestock->text(), "02:39");

  // Closed, the popup's own timer stands still; the stand keeps the time.
  shop->Hide(true);
  // Read after Hide, so the 60 steps below, one second, all fall in the closed time.
  const float left = shop->timerRestock;
  Step(60);
  EXPECT_FLOAT_EQ(shop->timerRestock, left);
}

TEST_F(ShopPopupTest, ANegativeOrReversedRestockRangeIsLoggedAndPutRight) {
  // Listens before the shop is made, so a message from its creation or its opening is caught.
  StateTest::LogCapture log;
  PopupShop* shop = MakeShop({RowData("trap_a", RarityType::Rare, kAlways, 4, 2),
                              RowData("trap_b", RarityType::Rare, kAlways, -3, -1)},
                             false);
  shop->ShowPopup(160.0f, 4);
  EXPECT_TRUE(log.Contains("the restock range (4, 2) of 'trap_a' is read as (2, 4)"));
  EXPECT_TRUE(log.Contains("the restock range (-3, -1) of 'trap_b' is read as (0, 0)"));
  // Four rounds of 2 to 4 units give 8 to 16. The negative range became (0, 0), so the other row
  // gains nothing although its roll succeeds.
  EXPECT_GE(RowOf(shop, 0)->inStock, 8);
  EXPECT_LE(RowOf(shop, 0)->inStock, 16);
  EXPECT_EQ(RowOf(shop, 1)->inStock, 0);
}

TEST_F(ShopPopupTest, TheShippedShopReadsItsRowsFromContent) {
  const auto stock = Hoardmania::Scenes::ShopPopupTemplate::Read(
      Platform::ContentLocation::PathOf(Hoardmania::Scenes::ShopPopupTemplate::kFile));
  EXPECT_TRUE(stock.issues.empty());
  // A lower bound, so the content can gain rows without a change here.
  ASSERT_GE(stock.rows.size(), 3u);
  EXPECT_FLOAT_EQ(stock.timeRequireRestock, 160.0f);
  const auto& shipped = ContentLibrary::Get().items;
  for (const auto& row : stock.rows) {
    // The id must belong to an item that has showInPopup off; an id that exists but has it on
    // fails too.
    const bool known = std::any_of(shipped.begin(), shipped.end(), [&](const auto& item) {
      return item->GetId() == row.idItem && !item->showInPopup;
    });
    EXPECT_TRUE(known) << row.idItem << " is a defensive item of the game";
    // Shipped ranges must already be in order and not lean on the correction made for reversed
    // ones.
    EXPECT_LE(row.amountRestock.x, row.amountRestock.y);
  }
}

}  // namespace
