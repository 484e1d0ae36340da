#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "platform/nav/NavMesh.h"
#include "tests/support/MainSceneFixture.h"
#include "world/BotController.h"
#include "world/SlotController.h"

namespace HousesTest {
namespace {

using Ombrel::Bot::BotController;
using Ombrel::Building::HouseController;
using Ombrel::Building::Slot_state;
using Ombrel::Building::SlotController;
using Ombrel::Controller::BotsManager;

// The player's claim as the controls make it: reserve, send the bot, pay.
void Claim(SlotController* slot, BotController* bot) {
  slot->SetWaitBotMove();
  bot->MoveToSlot(slot);
  Ombrel::PlayerData::Get()->OnAddCoin(-bot->dataSO->cost, false);
}

TEST_F(MainSceneFixture, TheCityStandsWithItsHousesMeshAndStreetTraffic) {
  ASSERT_NE(Platform::NavMesh::data(), nullptr);
  EXPECT_EQ(HouseController::GetAllHouse(true).size(), 9u);
  ASSERT_NE(HouseController::GetPlayerHouse(), nullptr);
  EXPECT_EQ(HouseController::GetPlayerHouse()->txtHouseName->text(), "My house");
  BotsManager* spawner = BotsManager::Get();
  ASSERT_NE(spawner, nullptr);
  // Four of the content's periods less a quarter: pair 1 sent at 0, 1, 2 and 3 periods, pair 2 half a period later.
  const float period = spawner->timeSpawnBot;
  ASSERT_GT(period, 0.0f);
  Run(period * 3.75f);
  EXPECT_EQ(spawner->spawnedCount, 8) << "each pair every period, the second half a period later";
  const auto collected = [] {  // by the rivals, who take street bots home as they pass
    int64_t count = 0;
    for (Ombrel::NPC::NPCController* rival : Ombrel::NPC::NPCManager::Instance()->Controllers())
      count += rival->botsCollected;
    return count;
  };
  // How long a crossing takes is the city's size over the bots' speed, both from the content.
  for (float t = 0.0f; t < 120.0f && spawner->returnedCount + collected() < 2; t += 1.0f) Run(1.0f);
  EXPECT_GE(spawner->returnedCount + collected(), 2) << "the first bots crossed the city or were taken on the way";
  EXPECT_EQ(static_cast<int64_t>(spawner->activeBotCount()) + collected(),
            spawner->spawnedCount - spawner->returnedCount);
}

// A street bot claimed at its start gate walks through the door, and for the upper floor up the ramp, to its slot.
TEST_F(MainSceneFixture, AClaimedBotWalksFromItsGateToASlotOnEachFloor) {
  HouseController* home = HouseController::GetPlayerHouse();
  ASSERT_NE(home, nullptr);
  home->SetUnlock2ndFloor();
  for (SlotController* slot : {home->slots.front().get(), home->slots2ndFloor.back().get()}) {
    SCOPED_TRACE(slot->order);
    while (BotsManager::Get()->GetActiveBots().empty()) Run(0.5f);
    BotController* bot = BotsManager::Get()->GetActiveBots().back();
    Claim(slot, bot);
    for (float t = 0.0f; t < 45.0f && bot->State() != BotController::BotState::InSlot; t += 0.5f) Run(0.5f);
    EXPECT_EQ(bot->State(), BotController::BotState::InSlot);
    EXPECT_EQ(slot->slotState, Slot_state::Incoming);
    EXPECT_EQ(bot->transform()->parent(), slot->container.get());
  }
}

// The save carries the seated bot and the one still walking at the quit; the next run seats both.
TEST_F(MainSceneFixture, ARestartSeatsThePlayersBotsAgain) {
  HouseController* home = HouseController::GetPlayerHouse();
  ASSERT_NE(home, nullptr);
  BotController* first = BotsManager::Get()->GetActiveBots().back();
  const std::string firstId = first->dataSO->GetId();
  Claim(home->slots[0].get(), first);
  for (float t = 0.0f; t < 45.0f && first->State() != BotController::BotState::InSlot; t += 0.5f) Run(0.5f);
  ASSERT_EQ(first->State(), BotController::BotState::InSlot);
  BotController* second = BotsManager::Get()->GetActiveBots().back();
  const std::string secondId = second->dataSO->GetId();
  Claim(home->slots[1].get(), second);
  Run(1.0f);
  const int64_t coins = Ombrel::PlayerData::Get()->user_coin;

  Restart();
  home = HouseController::GetPlayerHouse();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Ombrel::PlayerData::Get()->user_coin, coins);
  ASSERT_NE(home->slots[0]->data, nullptr);
  ASSERT_NE(home->slots[1]->data, nullptr) << "the bot walking at the quit was kept";
  EXPECT_EQ(home->slots[0]->data->GetId(), firstId);
  EXPECT_EQ(home->slots[1]->data->GetId(), secondId);
  EXPECT_EQ(home->slots[1]->slotState, Slot_state::Incoming);
}

}  // namespace
}  // namespace HousesTest
