/*
 * Drives one player state through direct calls and checks the numbers, the callbacks and the saves
 * that follow. The store of the fixture records the names of written files, which separates a
 * change that saves at once from one that stays in memory. Callbacks and the bound coin observable
 * are counted in local variables, and captured log lines show which calls stay silent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "state/ItemDataSO.h"
#include "state/PlayerData.h"
#include "state/RuntimeLongVariableSO.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using StateTest::LogCapture;

namespace {

class PlayerDataTest : public StateTest::StateFixture {
 protected:
  // GoogleTest constructs a new fixture object for each test, so no test sees another's changes to
  // the player. This initializer runs after the base class is constructed and before SetUp.
  std::shared_ptr<PlayerData> player = PlayerData::NewGame("hoardmania");
};

TEST_F(PlayerDataTest, ANewGameStartsWithTwoThousandCoinsAndEmptyCollections) {
  EXPECT_EQ(player->user_coin, 2000);
  EXPECT_EQ(player->user_gem, 0);
  EXPECT_EQ(player->master_volume, 1.0f);
  EXPECT_EQ(player->music_volume, 1.0f);
  EXPECT_EQ(player->sfx_volume, 1.0f);
  EXPECT_EQ(player->haptic_enable, 1);
  EXPECT_EQ(player->vfx_enable, 1);
  EXPECT_EQ(player->quality_setting, 0);
  EXPECT_EQ(player->filename, "hoardmania");
  EXPECT_EQ(player->version, Platform::Application::version());
  ASSERT_TRUE(player->userInfo);
  // The worn fashion is absent here, not empty; CreateUserData fills it in later.
  EXPECT_FALSE(player->userInfo->dictFashion.has_value());
  // Presence is checked before emptiness, because a collection can also be missing, which other
  // calls treat differently from an empty one.
  EXPECT_TRUE(player->lstFashionUnlock && player->lstFashionUnlock->empty());
  EXPECT_TRUE(player->lstItemUnlock && player->lstItemUnlock->empty());
  EXPECT_TRUE(player->userDefensiveData && player->userDefensiveData->empty());
  EXPECT_TRUE(player->dictSlotBot && player->dictSlotBot->empty());
  EXPECT_TRUE(player->dictItemEquip && player->dictItemEquip->empty());
  EXPECT_TRUE(player->lstCategoryUnlock && player->lstCategoryUnlock->empty());
  EXPECT_TRUE(player->IsFirstTimeOpenApp());
  EXPECT_TRUE(player->IsVersionValid());
  EXPECT_TRUE(store.saves.empty());  // a new game writes nothing
}

// Three outcomes are told apart: a slot that already holds the bot stops before the save, the log
// and the notification; a changed slot saves; a bot new to lstCategoryUnlock also notifies. Over
// the three calls the saves go 1, 1, 2 while the notifications stay at 1.
TEST_F(PlayerDataTest, RecordingTheSameBotAgainDoesNothingAndADifferentOneSavesAtOnce) {
  std::vector<std::string> unlocked;
  player->onCategoryUnlock = [&](const std::string& id) { unlocked.push_back(id); };
  LogCapture log;

  player->AddBotToSlot("slot_0", "normal_cat");
  EXPECT_EQ(store.saves, std::vector<std::string>{"hoardmania.ombrel"});
  EXPECT_EQ(unlocked, std::vector<std::string>{"normal_cat"});
  EXPECT_TRUE(log.Contains("slot save 1"));

  // Cleared so that an empty log afterwards speaks for the second call alone.
  log.lines.clear();
  player->AddBotToSlot("slot_0", "normal_cat");
  EXPECT_EQ(store.saves.size(), 1u);
  EXPECT_EQ(unlocked.size(), 1u);
  EXPECT_TRUE(log.lines.empty());

  // A bot already in the catalogue still saves, without a new notification.
  player->AddBotToSlot("slot_1", "normal_cat");
  EXPECT_EQ(store.saves.size(), 2u);
  EXPECT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(*player->lstCategoryUnlock, std::vector<std::string>{"normal_cat"});
}

TEST_F(PlayerDataTest, RemovingASlotLogsOnlyWhenItHeldABot) {
  // The slot is filled before the capture starts, so the lines seen come from the removals.
  player->AddBotToSlot("slot_2", "normal_dog");
  LogCapture log;
  player->RemoveBotAtSlot("slot_9");
  EXPECT_TRUE(log.lines.empty());
  player->RemoveBotAtSlot("slot_2");
  EXPECT_TRUE(log.Contains("sell slot ?? slot_2"));
  EXPECT_TRUE(player->dictSlotBot->empty());
  EXPECT_EQ(store.saves.size(), 1u);  // removal does not save
}

TEST_F(PlayerDataTest, RewardBonusNeverReadsBelowOne) {
  // The start is raised to 1 before the percent is added, and the sum is held to 1 again: 0.2
  // becomes 1 and then 1.3, not 0.5, while 2 - 5 = -3 ends as 1.
  struct Case {
    float start;
    float percent;
    float after;
  } cases[] = {{0.5f, 0.0f, 1.0f}, {2.0f, -5.0f, 1.0f}, {1.0f, 0.5f, 1.5f}, {0.2f, 0.3f, 1.3f}};
  for (const Case& c : cases) {
    player->bonus_percent_reward = c.start;
    player->OnUpdateBonusPercentReward(c.percent);
    EXPECT_FLOAT_EQ(player->bonus_percent_reward, c.after) << c.start << " + " << c.percent;
  }
  // Reading the bonus also writes the raised value back into the field.
  player->bonus_percent_reward = 0.5f;
  EXPECT_FLOAT_EQ(player->GetBonusReward(), 1.0f);
  EXPECT_FLOAT_EQ(player->bonus_percent_reward, 1.0f);
}

TEST_F(PlayerDataTest, DefensiveCountsGoBelowZeroAndAlwaysNotify) {
  const auto* trap = Item("item_trap_spike", Data::ItemType::Weapon, false);
  int updates = 0;
  player->onDefensiveUpdate = [&] { ++updates; };
  EXPECT_EQ(player->UseItemDefensive(trap), 0);  // no entry yet
  EXPECT_EQ(updates, 1);
  // Checked with contains, since operator[] would insert the very entry that must not exist.
  EXPECT_FALSE(player->userDefensiveData->contains("item_trap_spike"));
  player->AddItemDefensive(trap);
  player->AddItemDefensive(trap);
  EXPECT_EQ((*player->userDefensiveData)["item_trap_spike"], 2);
  EXPECT_EQ(player->UseItemDefensive(trap), 1);
  EXPECT_EQ(player->UseItemDefensive(trap), 0);
  // Using an item has no floor at zero once an entry exists, so a third use of two items stores
  // -1.
  EXPECT_EQ(player->UseItemDefensive(trap), -1);
  // One update from the use without an entry, two from adding and three from using: a call that
  // changes no count still notifies.
  EXPECT_EQ(updates, 6);
}

// A use can leave a negative count, so adding first lifts it to zero: -40 gives 1 and not -39, and
// the lowest int32_t also gives 1, while 3 simply becomes 4.
TEST_F(PlayerDataTest, AddingToANegativeDefensiveCountStartsFromZero) {
  const auto* trap = Item("item_trap_spike", Data::ItemType::Weapon, false);
  struct Case {
    int32_t saved;
    int32_t afterAdd;
  } cases[] = {{-1, 1}, {-40, 1}, {std::numeric_limits<int32_t>::min(), 1}, {0, 1}, {3, 4}};
  for (const Case& c : cases) {
    (*player->userDefensiveData)["item_trap_spike"] = c.saved;
    player->AddItemDefensive(trap);
    EXPECT_EQ((*player->userDefensiveData)["item_trap_spike"], c.afterAdd) << "saved " << c.saved;
  }
}

TEST_F(PlayerDataTest, CoinsAndTheBoundObservable) {
  player->user_coin = 0;
  EXPECT_TRUE(player->CanUseCurrency(false, 0));
  // Even a price of 0 is refused while the balance is below it, so a free item is not a special
  // case.
  player->user_coin = -1;
  EXPECT_FALSE(player->CanUseCurrency(false, 0));

  player->user_coin = 2000;
  EXPECT_EQ(player->OnAddCoin(-500, true), 1500);  // without an observable only the number changes

  auto coins = std::make_shared<Data::RuntimeLongVariableSO>();
  std::vector<int64_t> shown;
  // Added before the binding, so that the value raised by the binding itself is recorded too.
  coins->valueChanged.Add([&](int64_t v) { shown.push_back(v); });
  player->SetRuntimePlayerCoin(coins);
  EXPECT_EQ(shown, std::vector<int64_t>{1500});  // binding restores the observable to the coins
  player->OnAddCoin(0, false);
  player->OnAddCoin(250, false);
  EXPECT_EQ(shown, (std::vector<int64_t>{1500, 1500, 1750}));  // raised on every set, also an unchanged one
  EXPECT_EQ(coins->RuntimeValue(), 1750);
  // A state of another type is ignored and leaves the value as it was.
  coins->RestoreState(std::string("not a number"));
  EXPECT_EQ(coins->RuntimeValue(), 1750);
}

TEST_F(PlayerDataTest, UnlocksEquipmentAndProfile) {
  player->OnUnlockItem("pet_puppy");
  player->OnUnlockItem("pet_puppy");
  EXPECT_EQ(player->lstItemUnlock->size(), 1u);
  EXPECT_TRUE(player->IsUnlockItem("pet_puppy"));
  // Makes the list absent instead of empty, which also drops pet_puppy. The two calls below differ
  // in just this case.
  player->lstItemUnlock.reset();
  player->OnUnlockItem("pet_kitten");  // no list: nothing
  player->OnAddIapItem("pet_kitten");  // creates the list first
  EXPECT_TRUE(player->IsUnlockItem("pet_kitten"));

  EXPECT_EQ(player->GetItemEquipByType(Data::ItemType::Pet), "");
  player->SaveItemEquip(Item("pet_parrot", Data::ItemType::Pet));
  // A null item is ignored and the pet equipped before it stays.
  player->SaveItemEquip(nullptr);
  EXPECT_EQ(player->GetItemEquipByType(Data::ItemType::Pet), "pet_parrot");

  player->UpdateCharacterFashionEquip("hat_cap", Fashion_type::Hat);
  EXPECT_EQ(player->userInfo->GetIdFashionUsed(Fashion_type::Hat), "hat_cap");
  EXPECT_EQ(player->userInfo->GetIdFashionUsed(Fashion_type::Boots), "");
  player->OnUnlockFashion("hat_cap", Fashion_type::Hat);
  player->OnUnlockFashion("hat_cap", Fashion_type::Hat);
  player->OnUnlockFashion("boots_sneaker", Fashion_type::Boots);
  // One hat is left because the repeated unlock added nothing and the boots are filtered out by
  // type.
  EXPECT_EQ(player->GetListFashionUnlockByType(Fashion_type::Hat).size(), 1u);

  int changes = 0;
  // Set after the fashion calls, so the two changes counted below come from CreateUserData and
  // UpdateUserExp.
  player->onUserInfoChange = [&] { ++changes; };
  player->CreateUserData("Ana", false);
  EXPECT_FALSE(player->userInfo->IsMale());
  EXPECT_EQ(player->userInfo->avatar_name, "female");
  EXPECT_GE(player->userInfo->user_id.size(), 7u);
  EXPECT_TRUE(player->userInfo->dictFashion.has_value());
  player->bonus_percent_reward = 1.5f;
  player->UpdateUserExp(3, true);  // 4.5 truncated
  EXPECT_EQ(player->userInfo->totalExp, 4);
  EXPECT_EQ(changes, 2);
}

TEST_F(PlayerDataTest, RepairDropsTheNoneEntriesASaveCanHold) {
  PlayerData loaded;  // as a save reader leaves it
  loaded.userInfo = std::make_shared<UserInfoData>();
  loaded.userInfo->dictFashion.emplace();
  (*loaded.userInfo->dictFashion)[Fashion_type::Hat] = nullptr;
  (*loaded.userInfo->dictFashion)[Fashion_type::Face] =
      std::make_shared<UserFashionData>("face_glasses", Fashion_type::Face);
  // The null entry stands first, so the repair has to drop it and still keep the one behind it.
  loaded.lstFashionUnlock =
      PlayerData::FashionList{nullptr, std::make_shared<UserFashionData>("hat_cap", Fashion_type::Hat)};
  loaded.lstItemUnlock = PlayerData::ItemList{std::nullopt, "pet_puppy"};
  loaded.dictSlotBot = PlayerData::SlotBotMap{{"slot_0", std::nullopt}, {"slot_1", "normal_cat"}};
  // Works in place: it removes null entries and creates the collections that are still missing,
  // such as userDefensiveData, which this test never sets.
  loaded.FixData();
  EXPECT_EQ(loaded.userInfo->dictFashion->size(), 1u);
  EXPECT_EQ(loaded.lstFashionUnlock->size(), 1u);
  EXPECT_EQ(*loaded.lstItemUnlock, PlayerData::ItemList{"pet_puppy"});
  EXPECT_EQ(loaded.dictSlotBot->size(), 1u);
  EXPECT_EQ(loaded.GetListFashionUnlockByType(Fashion_type::Hat).size(), 1u);
  // Scalars are left alone: a save without coins has none.
  EXPECT_EQ(loaded.user_coin, 0);
  EXPECT_TRUE(loaded.userDefensiveData && loaded.dictItemEquip && loaded.lstCategoryUnlock);
}

}  // namespace
