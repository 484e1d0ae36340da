#include "state/GameUtils.h"
#include "tests/player/PlayerFixture.h"

namespace PlayerTest {
namespace {

using BotActionsTest = PlayerFixture;

// One slot at home: the money test comes first, then the free slot; the bot answers in its bubble.
TEST_F(BotActionsTest, AClaimPaysBeforeItTakesTheSlotAndAnswersWhenItCannot) {
  HouseController* home = MakeHouse(true, 1, 0);
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  SlotController* slot = home->slots[0].get();
  struct Row {
    const char* what;
    int64_t coins;
    const char* talk;  // nullptr: claimed
    int64_t coinsAfter;
  };
  const Row rows[] = {
      {"one coin short", 99, "Not enough money", 99},
      {"exactly the cost", 100, nullptr, 0},
      {"rich at a full house", 5000, "Full slot in your house", 5000},
      {"poor at a full house", 99, "Not enough money", 99},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player->user_coin = row.coins;
    BotController* bot = StreetBot(cat, {3.0f, 0.0f, -8.0f});
    TalkSpy* talk = Talk(bot);
    const Slot_state before = slot->slotState;
    avatar->OnClaimContact(bot);
    EXPECT_EQ(player->user_coin, row.coinsAfter);
    if (row.talk == nullptr) {
      EXPECT_TRUE(talk->talks.empty());
      EXPECT_EQ(slot->slotState, Slot_state::WaitBot);
      EXPECT_EQ(bot->WalkingTo(), slot);
      EXPECT_EQ(spy.Count("claim"), 1);
    } else {
      EXPECT_EQ(talk->talks, std::vector<std::string>{row.talk});
      EXPECT_EQ(slot->slotState, before);
    }
  }
}

TEST_F(BotActionsTest, AClaimOfABotThatIsNoLongerFreeDoesNothing) {
  HouseController* home = MakeHouse(true, 1, 0);
  CubelaneThirdPersonController* avatar = SpawnAvatar();
  BotController* bot = StreetBot(cat, {3.0f, 0.0f, -8.0f});
  bot->SetState(BotController::BotState::Moving);  // claimed by a rival since the button came up
  const int64_t coins = player->user_coin;
  avatar->OnClaimBot(bot);
  EXPECT_EQ(player->user_coin, coins);
  EXPECT_EQ(home->slots[0]->slotState, Slot_state::Free);
}

// A rival house beside a home of one slot: the avatar carries the bot above its head and drops it at home.
class StealTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    home = MakeHouse(true, 1, 0);
    rival = MakeHouse(false, 2, 0, {20.0f, 0.0f, 0.0f});
    avatar = SpawnAvatar();
    victim = rival->slots[0].get();
    Seat(victim, cat);
    Step();
  }
  HouseController* home = nullptr;
  HouseController* rival = nullptr;
  CubelaneThirdPersonController* avatar = nullptr;
  SlotController* victim = nullptr;
};

TEST_F(StealTest, TheBotIsCarriedUntilTheAvatarIsHomeThenSeatedAndSaved) {
  Platform::GameObject* bot = victim->botAtSlot->gameObject();
  avatar->OnClaimContact(victim);
  EXPECT_EQ(avatar->characterAction, Character_Action::Stealing);
  EXPECT_EQ(victim->slotState, Slot_state::Stealing);
  EXPECT_EQ(bot->transform()->parent(), avatar->stealContainer.get());
  EXPECT_TRUE(avatar->GetAnimatorModel()->GetBool("Stealing"));
  EXPECT_FLOAT_EQ(avatar->GetAnimatorModel()->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(buttons.backHidden, 1);
  EXPECT_FALSE(avatar->CanStealSlot());

  const int saves = Saves();
  avatar->OnDropBotSteal();
  SlotController* seat = home->slots[0].get();
  EXPECT_EQ(avatar->characterAction, Character_Action::Idle);
  EXPECT_FALSE(avatar->slotStealing);
  EXPECT_EQ(seat->botAtSlot->gameObject(), bot);
  EXPECT_EQ(seat->slotState, Slot_state::Incoming);
  EXPECT_EQ(victim->slotState, Slot_state::Free);
  EXPECT_EQ(Entry(seat), "normal_cat");
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_FALSE(avatar->GetAnimator()->GetBool("Stealing"));
  EXPECT_FLOAT_EQ(avatar->GetAnimatorModel()->GetLayerWeight(1), 0.0f);
}

TEST_F(StealTest, AFullHomeRefusesTheStealAndADropThereKeepsTheBotCarried) {
  Seat(home->slots[0].get(), dog);
  avatar->OnStealBot(victim);
  EXPECT_EQ(spy.alerts, std::vector<std::string>{"Full slot in house"});
  EXPECT_EQ(victim->slotState, Slot_state::Incoming);
  EXPECT_EQ(avatar->characterAction, Character_Action::Idle);

  home->slots[0]->SetEmpty(true);
  avatar->OnStealBot(victim);
  Seat(home->slots[0].get(), dog);
  avatar->OnDropBotSteal();
  EXPECT_EQ(avatar->characterAction, Character_Action::Stealing);
  EXPECT_EQ(avatar->slotStealing.get(), victim);
}

// The claim button may still be up when the slot or the player changed since.
TEST_F(StealTest, AStealRechecksTheSlotAndThePlayerAtTheClick) {
  SlotController* empty = rival->slots[1].get();
  SlotController* own = home->slots[0].get();
  Seat(own, dog);  // a full home would answer with an alert: none may come, the checks refuse first
  struct Row {
    const char* what;
    SlotController* slot;
    Character_Action action;
  };
  const Row rows[] = {
      {"an empty rival slot", empty, Character_Action::Idle},
      {"the player's own slot", own, Character_Action::Idle},
      {"while swinging", victim, Character_Action::Attacking},
      {"while knocked down", victim, Character_Action::Falling},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    avatar->characterAction = row.action;
    const Slot_state before = row.slot->slotState;
    avatar->OnStealBot(row.slot);
    EXPECT_EQ(row.slot->slotState, before);
    EXPECT_FALSE(avatar->slotStealing);
    EXPECT_EQ(avatar->characterAction, row.action);
  }
  EXPECT_TRUE(spy.alerts.empty());
}

// Selling plays its sound whatever it sold, pays only for the player's own earning slot, and refreshes the merge
// button, so a group shown before the sale does not outlive it.
TEST_F(StealTest, SellingPaysHalfForAnOwnEarningSlotOnlyAndRefreshesTheMergeButton) {
  SlotController* own = home->slots[0].get();
  Seat(own, cat);
  const int64_t coins = player->user_coin;
  struct Row {
    const char* what;
    SlotController* slot;
    int64_t paid;
  };
  const Row rows[] = {{"a rival's slot", victim, 0}, {"the player's slot", own, 50}, {"now empty", own, 0}};
  int64_t expected = coins;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const int refreshes = buttons.mergeRefreshes;
    avatar->OnSellContact(row.slot);
    expected += row.paid;
    EXPECT_EQ(player->user_coin, expected);
    EXPECT_EQ(buttons.mergeRefreshes, refreshes + 1);
  }
  EXPECT_EQ(spy.Count("sell"), 3);
  EXPECT_EQ(victim->slotState, Slot_state::Incoming);
  EXPECT_EQ(own->slotState, Slot_state::Free);
}

class MergeTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    home = MakeHouse(true, 4, 0);
    avatar = SpawnAvatar();
    for (int i : {2, 0, 1}) Seat(home->slots[i].get(), goldenCat);  // orders 3, 1, 2
    Step();
    avatar->isPlayerInHouse = true;
    groups = home->GetSlotMerge();
    ASSERT_EQ(groups.size(), 1u);
    std::reverse(groups[0].slotSameData.begin(), groups[0].slotSameData.end());
    evolved = Bot("diamond_cat", HousesTest::RarityType::Common, HousesTest::ColorType::Diamond, 600, 30);
  }
  HouseController* home = nullptr;
  CubelaneThirdPersonController* avatar = nullptr;
  std::vector<Ombrel::Building::SlotMerge> groups;
  const HousesTest::BotDataSO* evolved = nullptr;
};

// Of three equal bots the two lowest orders merge; the walk starts with the outcome already saved, in one save.
TEST_F(MergeTest, TheLowestOrderReceivesAndTheSaveHoldsTheOutcomeFromTheStart) {
  const int64_t cost = Ombrel::Utils::GameUtils::CostMergeBotByColor(goldenCat);
  player->user_coin = cost;
  const int saves = Saves();
  avatar->OnMergeSlot(&groups[0], evolved);
  EXPECT_EQ(player->user_coin, 0);
  SlotController* first = home->slots[0].get();
  SlotController* second = home->slots[1].get();
  EXPECT_EQ(first->slotState, Slot_state::Merging);
  EXPECT_EQ(second->slotState, Slot_state::Merging);
  EXPECT_EQ(home->slots[2]->slotState, Slot_state::Incoming);
  EXPECT_EQ(Entry(first), "diamond_cat");
  EXPECT_EQ(Entry(second), "");
  EXPECT_EQ(Entry(home->slots[2].get()), "golden_cat");
  EXPECT_EQ(Saves(), saves + 1);
  ASSERT_EQ(groups[0].slotSameData.size(), 3u);
  EXPECT_EQ(groups[0].slotSameData[0].get(), first) << "the group is sorted by order";
}

// The group was found before: a sale since, too few coins or a wrong evolution leave everything as it was.
TEST_F(MergeTest, AStaleOrUnaffordableMergePaysNothingAndStartsNothing) {
  const int64_t cost = Ombrel::Utils::GameUtils::CostMergeBotByColor(goldenCat);
  ASSERT_GT(cost, 0);
  struct Row {
    const char* what;
    int64_t coins;
    int sold;  // slot index sold before the click, -1 none
  };
  const Row rows[] = {{"one coin short", cost - 1, -1}, {"two of three sold", cost, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player->user_coin = row.coins;
    if (row.sold >= 0) {
      home->slots[row.sold]->OnSellSlot();
      home->slots[row.sold + 1]->OnSellSlot();
      player->user_coin = row.coins;
    }
    EXPECT_FALSE(avatar->OnMergeSlot(&groups[0], evolved)) << "refused";
    EXPECT_EQ(player->user_coin, row.coins);
    for (const auto& slot : home->slots) EXPECT_NE(slot->slotState, Slot_state::Merging);
  }
}

}  // namespace
}  // namespace PlayerTest
