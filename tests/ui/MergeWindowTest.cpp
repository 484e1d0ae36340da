// Merging two same bots in the real window: two are seated in the player's house, the avatar stands inside, and a
// click at the MERGE button's centre starts the merge at the first press; a merge the game refuses says why.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "player/CubelaneThirdPersonController.h"
#include "state/BotDataSO.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "tests/support/WindowCityTest.h"
#include "ui/UiConstants.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using Ombrel::GameData;
using Ombrel::Building::HouseController;
using Ombrel::Building::SlotController;
using Ombrel::Data::BotDataSO;
using Ombrel::Data::ColorType;
using WindowTest::GameWindowDriver;

class MergeWindow : public WindowTest::WindowCityTest {
 protected:
  void SetUp() override {
    WindowCityTest::SetUp();
    if (!Ready()) return;
    player = Ombrel::PlayerData::Get();
    home = HouseController::GetPlayerHouse();
    ASSERT_NE(home, nullptr);
  }

  // A bot of that grade that merges into another.
  static const BotDataSO* Mergeable(ColorType grade) {
    for (const BotDataSO* bot : GameData::Get()->botDataSOs)
      if (bot->colorType == grade && GameData::GetEvolutionDataById(bot) != nullptr) return bot;
    return nullptr;
  }

  // Two bots of one kind in the first free slots of the house, the avatar inside it, the MERGE button up.
  std::vector<SlotController*> SeatPairAtHome(const BotDataSO* bot) {
    std::vector<SlotController*> seated;
    for (int i = 0; i < 2; ++i) {
      SlotController* slot = home->GetSlotFree(false);
      if (slot == nullptr) return {};
      slot->SetSlotEvolution(bot);
      seated.push_back(slot);
    }
    GameWindowDriver::Avatar().transform()->SetPosition(home->GetPosback());
    game->RunUntil([&] { return MergeShown(); }, 5.0);
    return seated;
  }

  bool MergeShown() const { return game->ControlRect("BtnMerge").has_value(); }

  std::string Alert() const {
    Platform::GameObject* alert = game->FindControl("TxtAlert");
    if (alert == nullptr) return "";
    const auto* text = alert->GetComponent<Platform::Text>();
    return text != nullptr ? text->text() : "";
  }

  Ombrel::PlayerData* player = nullptr;
  HouseController* home = nullptr;
};

TEST_F(MergeWindow, TheFirstClickOnMergeMergesTheSeatedPair) {
  struct Case {
    ColorType grade;
  };
  for (const Case& c : {Case{ColorType::Normal}, Case{ColorType::Golden}}) {
    const BotDataSO* bot = Mergeable(c.grade);
    ASSERT_NE(bot, nullptr);
    const BotDataSO* evolved = GameData::GetEvolutionDataById(bot);
    const std::vector<SlotController*> pair = SeatPairAtHome(bot);
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_TRUE(MergeShown()) << bot->GetId() << ": two same bots seated and the avatar at home";
    const int64_t cost = Ombrel::Utils::GameUtils::CostMergeBotByColor(bot);
    player->OnAddCoin(cost, false);
    const int64_t coins = player->user_coin;

    ASSERT_TRUE(game->Click("BtnMerge"));
    EXPECT_EQ(player->user_coin, coins - cost) << bot->GetId() << ": the first press pays";
    ASSERT_TRUE(game->RunUntil([&] { return pair[0]->data == evolved || pair[1]->data == evolved; }, 30.0))
        << bot->GetId() << ": the first press merges";
    // The house is cleared for the next pair, and the merge's cooldown left to run out.
    for (SlotController* slot : pair)
      if (slot->CanSellBot()) slot->OnSellSlot();
    game->Skip(Ombrel::UI::Tuning::kMergeCooldown + 1.0f);
  }
}

TEST_F(MergeWindow, AMergeWithoutTheMoneySaysSo) {
  const BotDataSO* bot = Mergeable(ColorType::Golden);
  ASSERT_NE(bot, nullptr);
  ASSERT_GT(Ombrel::Utils::GameUtils::CostMergeBotByColor(bot), 0);
  const std::vector<SlotController*> pair = SeatPairAtHome(bot);
  ASSERT_EQ(pair.size(), 2u);
  ASSERT_TRUE(MergeShown());
  player->OnAddCoin(-player->user_coin, false);

  ASSERT_TRUE(game->Click("BtnMerge"));
  EXPECT_EQ(Alert(), "Not enough money");
  EXPECT_EQ(pair[0]->data, bot);
  EXPECT_EQ(pair[1]->data, bot);
  EXPECT_TRUE(MergeShown()) << "the button stays for the press after the coins come";

  const int64_t cost = Ombrel::Utils::GameUtils::CostMergeBotByColor(bot);
  player->OnAddCoin(cost, false);
  ASSERT_TRUE(game->Click("BtnMerge"));
  EXPECT_EQ(player->user_coin, 0) << "the next press pays at once";
}

}  // namespace
