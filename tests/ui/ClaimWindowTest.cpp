// Claiming a street bot in the real window: the avatar stands in a free bot's way, the CLAIM button comes up when the
// bot walks into it, and a click at the button's centre claims the bot; a claim the game refuses says why on the bot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Text.h"
#include "player/CubelaneThirdPersonController.h"
#include "state/BotDataSO.h"
#include "state/PlayerData.h"
#include "tests/support/WindowCityTest.h"
#include "world/BotController.h"
#include "world/BotsManager.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using Ombrel::Bot::BotController;
using Ombrel::Building::HouseController;
using Ombrel::Building::SlotController;
using Platform::Handle;
using Platform::Vector3;
using WindowTest::GameWindowDriver;

Ombrel::Character::CubelaneThirdPersonController& Avatar() { return GameWindowDriver::Avatar(); }

class ClaimWindow : public WindowTest::WindowCityTest {
 protected:
  void SetUp() override {
    WindowCityTest::SetUp();
    if (!Ready()) return;
    player = Ombrel::PlayerData::Get();
    home = HouseController::GetPlayerHouse();
    ASSERT_NE(home, nullptr);
  }

  bool ClaimShown() const { return game->ControlRect("BtnClaim").has_value(); }

  static BotController* FreeBot() {
    for (BotController* bot : Ombrel::Controller::BotsManager::Get()->GetActiveBots())
      if (bot->CanCollectBot() && bot->dataSO != nullptr) return bot;
    return nullptr;
  }

  // The avatar is put a step ahead of a free street bot, which walks into it and brings the CLAIM button up.
  // A bot may turn a corner or be taken by a rival before it arrives; then the avatar waits for another.
  Handle<BotController> MeetFreeBot() {
    for (int tries = 0; tries < 10; ++tries) {
      if (!game->RunUntilPlaying()) return {};
      if (!game->RunUntil([] { return FreeBot() != nullptr; }, 30.0)) return {};
      Handle<BotController> bot(FreeBot());
      Avatar().transform()->SetPosition(bot->transform()->position() + bot->transform()->forward() * 0.6f);
      game->RunUntil([&] { return !bot || !bot->CanCollectBot() || ClaimShown(); }, 5.0);
      if (bot && bot->CanCollectBot() && ClaimShown()) return bot;
    }
    return {};
  }

  // The bubble text the bot shows, empty when none shows.
  static std::string Bubble(const BotController& bot) {
    for (Platform::Text* text : bot.gameObject()->GetComponentsInChildren<Platform::Text>())
      if (text->gameObject()->name() == "TxtTalk") return text->text();
    return "";
  }

  // Seated bots are sold again so the house keeps room for the next claims.
  void MakeRoom(const std::vector<Handle<BotController>>& walking) {
    const auto seated = [&] {
      for (const auto& bot : walking)
        if (bot && bot->State() == BotController::BotState::Moving) return false;
      return true;
    };
    for (int second = 0; second < 120 && !seated(); ++second) game->Skip(1.0);
    for (const auto* floor : {&home->slots, &home->slots2ndFloor})
      for (const auto& slot : *floor)
        if (slot && slot->CanSellBot()) slot->OnSellSlot();
  }

  Ombrel::PlayerData* player = nullptr;
  HouseController* home = nullptr;
};

TEST_F(ClaimWindow, AClickOnClaimNextToAnAffordableFreeBotClaimsItEveryTime) {
  std::vector<Handle<BotController>> walking;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (home->GetSlotFree(false) == nullptr) {
      MakeRoom(walking);
      walking.clear();
    }
    ASSERT_NE(home->GetSlotFree(false), nullptr) << "attempt " << attempt << ": the house has room";
    Handle<BotController> bot = MeetFreeBot();
    ASSERT_TRUE(bot) << "attempt " << attempt << ": no free bot walked into the avatar";
    ASSERT_TRUE(ClaimShown()) << "attempt " << attempt;
    if (player->user_coin < bot->dataSO->cost) player->OnAddCoin(bot->dataSO->cost, false);  // affordable
    const int64_t coins = player->user_coin;
    ASSERT_TRUE(game->Click("BtnClaim"));
    ASSERT_TRUE(bot) << "attempt " << attempt;
    EXPECT_EQ(bot->State(), BotController::BotState::Moving) << "attempt " << attempt << ": " << bot->dataSO->GetId();
    EXPECT_EQ(player->user_coin, coins - bot->dataSO->cost) << "attempt " << attempt;
    walking.push_back(bot);
  }
}

// The avatar's trigger meets a bot's body too: a bot on its way to a slot, or seated in one, must not offer a claim
// that a click could not make.
TEST_F(ClaimWindow, OnlyAFreeBotBringsUpTheClaimButton) {
  Handle<BotController> bot = MeetFreeBot();
  ASSERT_TRUE(bot);
  if (player->user_coin < bot->dataSO->cost) player->OnAddCoin(bot->dataSO->cost, false);
  ASSERT_TRUE(game->Click("BtnClaim"));
  ASSERT_EQ(bot->State(), BotController::BotState::Moving);
  const auto standOn = [&] {
    Avatar().transform()->SetPosition(bot->transform()->position() + Vector3{0.0f, 0.0f, 6.0f});
    game->Run(0.5);
    Avatar().transform()->SetPosition(bot->transform()->position());
    game->Run(0.5);
  };
  standOn();
  EXPECT_FALSE(ClaimShown()) << "a bot walking to the house";
  for (int second = 0; second < 120 && bot->State() == BotController::BotState::Moving; ++second) game->Skip(1.0);
  ASSERT_EQ(bot->State(), BotController::BotState::InSlot);
  standOn();
  EXPECT_FALSE(ClaimShown()) << "a bot seated in the house";
}

TEST_F(ClaimWindow, AClaimWithoutTheMoneySaysSoOnTheBot) {
  player->OnAddCoin(-player->user_coin, false);
  Handle<BotController> bot = MeetFreeBot();
  ASSERT_TRUE(bot);
  ASSERT_GT(bot->dataSO->cost, 0);
  ASSERT_TRUE(game->Click("BtnClaim"));
  ASSERT_TRUE(bot);
  EXPECT_TRUE(bot->CanCollectBot()) << "the bot walks on";
  EXPECT_EQ(player->user_coin, 0);
  EXPECT_EQ(Bubble(*bot), "Not enough money");
}

}  // namespace
