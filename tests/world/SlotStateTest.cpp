/*
 * Takes house slots through claiming, seating, earning, selling, stealing, merging and lost
 * reservations, and checks what the slot, the player's coins and the save hold afterwards. Calls
 * on a slot change its state and the recorded entry at once, while seating, income and the save
 * itself come with a later Step(). That split is why the tests count saves: several changes made
 * before one frame must end in a single save. Entry() shows what is recorded now, whereas the
 * store's last values show what the latest save wrote.
 */
#include <functional>

#include "tests/support/HouseFixture.h"

namespace HousesTest {
namespace {

using SlotStateTest = HouseFixture;

// One player slot through its life, step by step: what it holds, what the player has and what was saved.
TEST_F(SlotStateTest, APlayerSlotFromClaimToSale) {
  HouseController* home = MakeHouse(true, 2, 0);
  Step();
  SlotController* slot = home->slots[0].get();
  BotController* bot = StreetBot(cat, slot->transform()->position() + Vector3{0.5f, 0.0f, 0.0f});
  // The handle turns false once the bot is destroyed, which the raw pointer could not tell at the
  // end of the test.
  Platform::Handle<BotController> seated = bot;

  // Total is the income still waiting in the slot, coins the player's balance, and saves a running
  // count since the start, not the saves of one step. An empty entry means that nothing is
  // recorded for the slot.
  struct Row {
    const char* step;
    std::function<void()> act;
    Slot_state state;
    int64_t coins;
    int64_t total;
    const char* entry;
    int saves;
  };
  // The rows share one slot and run in order, so moving one changes the figures of those after it.
  // The cat earns 5 a tick: 5 after 1 s, then 10 after the long frame, and collecting lifts 1900
  // to 1910. The sale adds 50, half of a cost of 100, which gives 1960.
  const Row rows[] = {
      {"claim: reserved, paid and recorded at once", [&] { Claim(slot, bot); }, Slot_state::WaitBot, 1900, 0,
       "normal_cat", 0},
      {"the next frame seats the nearby bot and saves once, paid and recorded", [&] { Step(); },
       Slot_state::Incoming, 1900, 0, "normal_cat", 1},
      {"no second save after the seat", [&] { Step(2); }, Slot_state::Incoming, 1900, 0, "normal_cat", 1},
      {"a second of game time earns one tick", [&] { Step(4, 0.25f); }, Slot_state::Incoming, 1900, 5, "normal_cat", 1},
      {"a 2.5 s frame earns one tick, not two", [&] { Step(1, 2.5f); }, Slot_state::Incoming, 1900, 10,
       "normal_cat", 1},
      {"collect credits the total", [&] { slot->OnCollectIncome(); }, Slot_state::Incoming, 1910, 0, "normal_cat",
       1},
      {"collect of 0 credits nothing", [&] { slot->OnCollectIncome(); }, Slot_state::Incoming, 1910, 0, "normal_cat",
       1},
      {"sale pays half the cost and forgets the entry unsaved", [&] { slot->OnSellSlot(); }, Slot_state::Free, 1960,
       0, "", 1},
      {"selling an empty slot does nothing", [&] { slot->OnSellSlot(); }, Slot_state::Free, 1960, 0, "", 1},
  };
  int savesBefore = 0;
  for (const Row& row : rows) {
    row.act();
    SCOPED_TRACE(row.step);
    EXPECT_EQ(slot->slotState, row.state);
    EXPECT_EQ(player->user_coin, row.coins);
    EXPECT_EQ(slot->totalIncome, row.total);
    EXPECT_EQ(Entry(slot), row.entry);
    EXPECT_EQ(Saves(), row.saves);
    // The store keeps the values of its latest save, so they are compared just when the count has
    // risen, here in the seating row. After the unsaved sale the store would still name the cat
    // while the slot's entry is empty.
    if (row.saves > savesBefore) {
      EXPECT_EQ(store.lastCoins, row.coins) << "a save holds the coins as they are";
      EXPECT_EQ(store.lastSlots[slot->GetSlotIdOrder()].value_or(""), row.entry) << "and the slot's entry";
    }
    savesBefore = row.saves;
  }
  EXPECT_EQ(spy.Count("colect_coin_slot"), 1) << "no coin sound for a total of 0";
  EXPECT_EQ(spy.flights, (std::vector<int>{3, 3})) << "both collections fly coins";
  EXPECT_EQ(slot->txtIncome->text(), "");
  // The sale leaves the body to be removed during the next frame, so the handle is tested after a
  // step.
  Step();
  EXPECT_FALSE(seated) << "the sold bot is gone";
}

TEST_F(SlotStateTest, RivalSlotsEarnTheExactIncomeAndShowNothing) {
  HouseController* rival = MakeHouse(false, 1, 0);
  Step();
  SlotController* slot = rival->slots[0].get();
  Seat(slot, dog);
  // The bonus belongs to the player and must not reach a rival: 3 s at 8 a second stay exactly 24.
  player->OnUpdateBonusPercentReward(1.0f);
  Step(12, 0.25f);  // 3 s in steps that add up exactly
  EXPECT_EQ(slot->totalIncome, 3 * 8);
  EXPECT_EQ(slot->txtIncome->text(), "");
  EXPECT_FALSE(slot->uiCanvas->activeSelf());
  EXPECT_EQ(rival->AutoColectIncomeNPC(), 24);
  EXPECT_EQ(slot->totalIncome, 0);
}

TEST_F(SlotStateTest, AStolenBotMovesBeforeTheVictimIsEmptiedAndSavesOnce) {
  HouseController* home = MakeHouse(true, 1, 0);
  HouseController* rival = MakeHouse(false, 1, 0, {0, 0, 30});
  Step();
  SlotController* victim = rival->slots[0].get();
  BotController* bot = Seat(victim, goldenCat);
  Step(4, 0.25f);
  ASSERT_EQ(victim->totalIncome, 12);
  const int saves = Saves();

  SlotController* mine = home->slots[0].get();
  // The thief takes the bot first and the victim is emptied second, the order under test: the
  // emptying must not destroy a bot that already sits elsewhere.
  mine->SetDataSteal(victim);
  victim->SetEmpty(true);
  Step();
  EXPECT_EQ(mine->botAtSlot.get(), bot) << "the bot survives the victim's emptying";
  EXPECT_EQ(mine->slotState, Slot_state::Incoming);
  EXPECT_EQ(mine->totalIncome, 0) << "the victim's income is lost";
  EXPECT_EQ(victim->slotState, Slot_state::Free);
  EXPECT_EQ(Entry(mine), "golden_cat");
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(spy.Count("bot_sound"), 1);
}

TEST_F(SlotStateTest, AMergeSeatsTheEvolvedBotWithOneSave) {
  HouseController* home = MakeHouse(true, 3, 0);
  Step();
  SlotController* receiver = home->slots[0].get();
  SlotController* giver = home->slots[2].get();
  Seat(receiver, cat);
  Seat(giver, cat);
  player->AddBotToSlot(receiver->GetSlotIdOrder(), "normal_cat");
  player->AddBotToSlot(giver->GetSlotIdOrder(), "normal_cat");
  // Taken after the setup, so that the difference at the end counts the merge alone.
  const int saves = Saves();

  // The merge walk as the player's controller starts it: the giver's bot walks over, and its arrival evolves.
  BotController* walker = giver->GetBotToMerge();
  ASSERT_NE(walker, nullptr);
  receiver->SetSlotMerging();
  bool arrived = false;
  // The callback holds the test's locals by reference, so it has to run before the test body ends;
  // the loop below waits for that.
  walker->MoveToMergeSlot(receiver, [&] {
    arrived = true;
    giver->SetEmpty(true);
    // The receiver is cleared before it takes the evolved bot; clearing it afterwards would throw
    // the new one out.
    receiver->SetEmpty(false);
    receiver->SetSlotEvolution(goldenCat);
  });
  EXPECT_EQ(walker->State(), BotController::BotState::Moving);
  // At 60 frames a second this allows the walk 10 s, and the bound keeps a stuck walker from
  // hanging the test.
  for (int frame = 0; frame < 600 && !arrived; ++frame) Step();
  ASSERT_TRUE(arrived) << "the walker reached the receiving slot";
  Step();
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(Entry(receiver), "golden_cat");
  EXPECT_EQ(Entry(giver), "");
  EXPECT_EQ(receiver->slotState, Slot_state::Incoming);
  EXPECT_EQ(receiver->data, goldenCat);
  EXPECT_TRUE(receiver->vfxMerge->activeSelf());
  EXPECT_EQ(giver->slotState, Slot_state::Free);
}

// A reservation is never left hanging: a vanished walker is replaced by a new body of what was paid for, a walker
// sent elsewhere or a reservation nobody walks to frees the slot.
TEST_F(SlotStateTest, AReservationWhoseBotNeverArrivesIsReleased) {
  HouseController* home = MakeHouse(true, 4, 0);
  Step();
  SlotController* vanished = home->slots[0].get();
  SlotController* elsewhere = home->slots[1].get();
  SlotController* nobody = home->slots[2].get();
  // Both bots start more than 50 m out, so neither can arrive within the two frames stepped below.
  BotController* lost = StreetBot(cat, {50, 0, 50});
  BotController* wanderer = StreetBot(dog, {60, 0, 50});
  Claim(vanished, lost);
  Claim(elsewhere, wanderer);
  nobody->SetWaitBotMove();
  Platform::Object::Destroy(lost->gameObject());
  // The wanderer is sent to a newly reserved slot while its first one still waits for it. Its
  // entry must follow: slot 3 ends with normal_dog and keeps waiting, and slot 1 ends free with no
  // entry.
  home->slots[3]->SetWaitBotMove();
  wanderer->MoveToSlot(home->slots[3].get());
  Step(2);

  EXPECT_EQ(vanished->slotState, Slot_state::Incoming);
  EXPECT_EQ(vanished->data, cat);
  EXPECT_EQ(Entry(vanished), "normal_cat");
  EXPECT_EQ(elsewhere->slotState, Slot_state::Free);
  EXPECT_EQ(Entry(elsewhere), "");
  EXPECT_EQ(nobody->slotState, Slot_state::Free);
  EXPECT_EQ(home->slots[3]->slotState, Slot_state::WaitBot);
  EXPECT_EQ(Entry(home->slots[3].get()), "normal_dog");
}

}  // namespace
}  // namespace HousesTest
