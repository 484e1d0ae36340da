/*
 * Follows how a run chooses its save name, how a loaded or new state becomes the current one, and
 * how saving, deleting and unloading change that. The fixture's store takes the place of the disk:
 * its files are handed out on load, and the names asked for are recorded. The name to load next is
 * kept in the last_save_survival preference.
 */
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "state/PlayerData.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;

namespace {

using PlayerSavesTest = StateTest::StateFixture;

TEST_F(PlayerSavesTest, FirstRunMakesANewGameUnderTheDefaultNameAndWritesNothing) {
  std::shared_ptr<PlayerData> player = PlayerData::LoadLast();
  ASSERT_TRUE(player);
  EXPECT_EQ(player.get(), PlayerData::Get());
  EXPECT_EQ(store.loads, std::vector<std::string>{"hoardmania.ombrel"});
  EXPECT_EQ(PlayerData::file_loaded, "hoardmania");
  EXPECT_EQ(player->user_coin, 2000);
  EXPECT_TRUE(store.saves.empty());
  // The name is remembered by a save, not by starting a new game.
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("last_save_survival"));
  EXPECT_TRUE(PlayerData::IsLoaded());
}

TEST_F(PlayerSavesTest, ALoadedStateIsRepairedAndKeepsItsCoins) {
  auto saved = std::make_shared<PlayerData>();  // bare, as read from a file without user_coin
  store.files["hoardmania.ombrel"] = saved;
  std::shared_ptr<PlayerData> player = PlayerData::LoadLast();
  // The pointers are equal because the object from the store is repaired in place and becomes the
  // current state without a copy.
  EXPECT_EQ(player, saved);
  EXPECT_EQ(player->user_coin, 0);
  EXPECT_TRUE(player->userInfo && player->dictSlotBot);
}

TEST_F(PlayerSavesTest, TheLastSaveNameMustBeAValidFileName) {
  struct Case {
    const char* stored;
    const char* used;
  } cases[] = {{"", "hoardmania"}, {"   ", "hoardmania"}, {"a/b", "hoardmania"}, {"slot2", "slot2"}};
  for (const Case& c : cases) {
    Platform::PlayerPrefs::SetString("last_save_survival", c.stored);
    EXPECT_EQ(PlayerData::GetLastSave(), c.used) << "'" << c.stored << "'";
  }
  // An invalid name is never stored, so saving goes on working.
  PlayerData::SetLastSave("bad/name");
  // The last row of the table stored slot2, so finding it here shows that the refused name changed
  // nothing.
  EXPECT_EQ(Platform::PlayerPrefs::GetString("last_save_survival"), "slot2");
}

TEST_F(PlayerSavesTest, SaveStampsNameAndVersionAndRemembersTheName) {
  std::shared_ptr<PlayerData> player = PlayerData::NewGame("mine");
  // A stale value, to show that saving overwrites it with the running version.
  player->version = "old";
  player->user_coin = 777;
  player->Save();
  EXPECT_EQ(store.saves, std::vector<std::string>{"mine.ombrel"});
  EXPECT_EQ(store.lastCoins, 777);
  EXPECT_EQ(player->filename, "mine");
  EXPECT_EQ(player->version, Platform::Application::version());
  EXPECT_EQ(PlayerData::GetLastSave(), "mine");

  PlayerData::Save("", player);  // ignored
  PlayerData::Save("x", nullptr);
  EXPECT_EQ(store.saves.size(), 1u);
}

TEST_F(PlayerSavesTest, AutoLoadKeepsTheCurrentStateWhateverTheName) {
  std::shared_ptr<PlayerData> current = PlayerData::NewGame("first");
  // Emptied so that the check below covers AutoLoad alone, which must not touch the store while a
  // state is current.
  store.loads.clear();
  EXPECT_EQ(PlayerData::AutoLoad("second"), current);
  EXPECT_TRUE(store.loads.empty());
  EXPECT_EQ(PlayerData::file_loaded, "first");
}

TEST_F(PlayerSavesTest, DeleteAndUnload) {
  store.files["mine.ombrel"] = std::make_shared<PlayerData>("mine");
  EXPECT_TRUE(PlayerData::HasSave("mine"));
  std::shared_ptr<PlayerData> current = PlayerData::Load("mine");
  // Differs from the 2000 of a new game, which tells the two states apart. The pointer held here
  // still refers to the old state after the deletion, so the test asks Get again.
  current->user_coin = 5;
  PlayerData::Delete("mine");
  EXPECT_FALSE(PlayerData::HasSave("mine"));
  EXPECT_EQ(PlayerData::Get()->user_coin, 2000);  // the current state became a new game
  PlayerData::Unload();
  EXPECT_FALSE(PlayerData::IsLoaded());
  EXPECT_EQ(PlayerData::Get(), nullptr);
}

}  // namespace
