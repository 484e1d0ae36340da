#include <unistd.h>

#include <fstream>

#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "platform/engine/Random.h"
#include "state/SaveFileCodec.h"
#include "tests/support/MainSceneFixture.h"
#include "world/ItemCtr.h"
#include "world/SlotController.h"

namespace {

using Ombrel::Building::HouseController;
using Ombrel::NPC::NPCController;
using Ombrel::NPC::NPCManager;

// The main scene from a save whose player house seats six bots.
class RivalCityTest : public HousesTest::MainSceneFixture {
 protected:
  void SetUp() override {
    // The process id keeps runs of other worktrees on this machine out of this folder.
    dir = std::filesystem::temp_directory_path() /
          ("hm-rivals-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteSave();
    Hoardmania::Scenes::GameLayers::Install();
    Platform::Application::SetPersistentDataPath(dir.string());
    Ombrel::SaveTool::Install();
    Start();
  }
  void WriteSave() const {
    Ombrel::PlayerData data("hoardmania");
    Ombrel::PlayerData::SlotBotMap slots;
    for (int order = 1; order <= kSeated; ++order) slots["slot_" + std::to_string(order)] = std::string("golden_dog");
    data.dictSlotBot = slots;
    data.user_coin = 2000;
    const std::vector<uint8_t> bytes = Ombrel::SaveFileCodec::Encode(data);
    std::ofstream(dir / "hoardmania.ombrel", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static int SeatedInPlayerHouse() {
    int seated = 0;
    for (const auto* floor : {&HouseController::GetPlayerHouse()->slots, &HouseController::GetPlayerHouse()->slots2ndFloor})
      for (const auto& slot : *floor)
        if (slot && slot->botAtSlot) ++seated;
    return seated;
  }
  static constexpr int kSeated = 6;
};

// Rivals walk the navigation mesh: they collect street bots, lock their houses through their free lock item and steal
// from the player's house; the stolen bots are gone from the save after a restart.
TEST_F(RivalCityTest, RivalsCollectLockAndStealFromThePlayersHouse) {
  ASSERT_NE(NPCManager::Instance(), nullptr);
  ASSERT_EQ(SeatedInPlayerHouse(), kSeated);
  int64_t collected = 0, fromPlayer = 0;
  bool locked = false;
  for (float t = 0.0f; t < 240.0f && !(collected > 0 && fromPlayer > 0 && locked); t += 5.0f) {
    Run(5.0f);
    collected = fromPlayer = 0;
    for (NPCController* rival : NPCManager::Instance()->Controllers()) {
      collected += rival->botsCollected;
      fromPlayer += rival->botsStolenFromPlayer;
      if (rival->houseController && rival->houseController->IsLocked() && rival->npcBlackboard->isHomeLocked)
        locked = true;
    }
  }
  EXPECT_EQ(NPCManager::Instance()->Controllers().size(), 8u);
  for (NPCController* rival : NPCManager::Instance()->Controllers()) {
    EXPECT_TRUE(rival->currentEquip) << "a weapon in the right hand of " << rival->gameObject()->name();
    EXPECT_TRUE(rival->modelCharacter) << "a character model";
  }
  EXPECT_GT(collected, 0);
  EXPECT_GT(fromPlayer, 0);
  EXPECT_TRUE(locked);
  EXPECT_EQ(SeatedInPlayerHouse(), kSeated - fromPlayer);
  const int left = SeatedInPlayerHouse();
  Restart();
  EXPECT_EQ(SeatedInPlayerHouse(), left) << "the save holds the bots the rivals left";
}

}  // namespace
