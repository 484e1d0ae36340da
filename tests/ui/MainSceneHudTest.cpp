/*
 * Plays the built main scene and checks that what the player sees agrees with the game state
 * behind it. One test follows a bot from the street to a slot and its income into the money
 * counter, another compares each active street bot with its definition, and the last opens and
 * closes the settings popup. They reach the game through its shared instances and let time pass
 * with Run, since the animations, walks and fades need frames to finish.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameUtils.h"
#include "tests/support/MainSceneFixture.h"
#include "ui/ColorOverlayController.h"
#include "ui/FlyAnim.h"
#include "ui/GameAudio.h"
#include "ui/GameView.h"
#include "ui/PopupView.h"
#include "ui/UICanvasInfo.h"
#include "world/BotController.h"
#include "world/IPopupView.h"
#include "world/SlotController.h"

namespace HousesTest {
namespace {

using Ombrel::Bot::BotController;
using Ombrel::Building::SlotController;
using Ombrel::Controller::BotsManager;
using Platform::GameObject;

// Counts active icons only, so one that stays in the container switched off after its flight is
// not taken for a flying coin.
int Flying() {
  int n = 0;
  for (Platform::Transform* icon : Ombrel::UI::Other::FlyAnim::Instance()->coinContainer->transform()->children())
    n += icon->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// A channel without a source counts as not playing.
bool Playing(const char* channel) {
  Platform::AudioSource* source = Ombrel::GameAudio::Get()->GetChannel(channel);
  return source != nullptr && source->isPlaying();
}

// Collecting a seated bot's income: three coins fly into the money box, which pulses and comes back to rest, both
// sounds play and the counter reaches the new total.
TEST_F(MainSceneFixture, CollectingASlotFliesCoinsIntoThePulsingMoneyBox) {
  ASSERT_NE(Ombrel::GameAudio::Get(), nullptr) << "the audio service comes with the loading scene";
  EXPECT_TRUE(Ombrel::GameAudio::Get()->IsMusicPlaying("bg_music"));
  SlotController* slot = Ombrel::Building::HouseController::GetPlayerHouse()->slots.front().get();
  while (BotsManager::Get()->GetActiveBots().empty()) Run(0.5f);
  BotController* bot = BotsManager::Get()->GetActiveBots().back();
  slot->SetWaitBotMove();
  bot->MoveToSlot(slot);
  // Gives the bot up to 45 s to walk to the slot and earn; if it has not, the check below fails
  // instead of the loop running on.
  for (float t = 0.0f; t < 45.0f && slot->totalIncome == 0; t += 0.5f) Run(0.5f);
  ASSERT_GT(slot->totalIncome, 0);

  Platform::Transform* box = Ombrel::GameView::Get()->boxMoney.get();
  ASSERT_NE(box, nullptr);
  slot->OnCollectIncome();
  // Read right after collecting, while the coins still fly: the money is credited at once and the
  // label is compared with it after they land.
  const int64_t total = Ombrel::PlayerData::Get()->user_coin;
  EXPECT_EQ(Flying(), 3);
  EXPECT_TRUE(Playing("colect_coin_slot"));
  EXPECT_TRUE(Playing("claimCoin"));
  Run(0.05f);
  EXPECT_GT(box->localScale().x, 1.05f);
  Run(1.0f);
  EXPECT_EQ(Flying(), 0);
  EXPECT_FLOAT_EQ(box->localScale().x, 1.0f);
  auto* label = box->Find("TxtCoin")->gameObject()->GetComponent<Platform::Text>();
  EXPECT_EQ(label->text(), Ombrel::Utils::GameUtils::ConvertCurrencyToString(total));
}

// Street bots, fresh and reused from the pool, show their own definition: label, grade effect and overlay.
TEST_F(MainSceneFixture, StreetBotsLabelsEffectsAndOverlayFollowTheirDefinitions) {
  // Long enough for bots to leave and go back to the pool, so that a reused bot still showing its
  // predecessor's looks could be found.
  Run(70.0f);
  BotsManager* spawner = BotsManager::Get();
  ASSERT_GT(spawner->spawnedCount, spawner->returnedCount + 0);
  ASSERT_GE(spawner->returnedCount, 2);
  int checked = 0;
  for (BotController* bot : spawner->GetActiveBots()) {
    const Ombrel::Data::BotDataSO* data = bot->dataSO;
    SCOPED_TRACE(data->GetId());
    auto* label = bot->gameObject()->GetComponentInChildren<Ombrel::UI::UICanvasInfo>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->txtName->text(), data->bot_name);
    const bool rainbow = data->colorType == Ombrel::Data::ColorType::Rainbow;
    EXPECT_EQ(label->rainbowEffect->enabled(), rainbow);
    auto* overlay = bot->gameObject()->GetComponentInChildren<Ombrel::Helpers::ColorOverlayController>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->overlayActive, rainbow);
    // The renderer may be absent; then only the overlay's flag is compared.
    if (overlay->overlayRenderer) {
      EXPECT_EQ(overlay->overlayRenderer->enabled(), rainbow);
    }
    // Counts active children whose name begins with the prefix. Every colour type but Normal must
    // have at least one, Rainbow included.
    int gradeEffects = 0;
    for (Platform::Transform* child : bot->transform()->children())
      if (child->gameObject()->activeSelf() && child->gameObject()->name().rfind("fx_color_", 0) == 0) ++gradeEffects;
    EXPECT_EQ(gradeEffects > 0, data->colorType != Ombrel::Data::ColorType::Normal);
    ++checked;
  }
  // With no active bot the loop would check nothing and still pass.
  EXPECT_GT(checked, 0);
}

TEST_F(MainSceneFixture, TheSettingsPopupBlocksTouchesUntilItsCloseButton) {
  Ombrel::IPopupView::Current().ShowPopupSetting();
  Ombrel::UI::UIPopup* popup = Ombrel::UI::PopupView::Get()->popupSetting.get();
  ASSERT_NE(popup, nullptr);
  Run(0.5f);
  EXPECT_TRUE(Ombrel::IPopupView::Current().AnyPopupShowBlockTouchScreen());
  popup->transform()->Find("Window")->Find("BtnClose")->gameObject()->GetComponent<Platform::Button>()->Press();
  // Touches are free again within the press itself, before any frame runs; the popup's object is
  // given half a second more to switch off.
  EXPECT_FALSE(Ombrel::IPopupView::Current().AnyPopupShowBlockTouchScreen());
  Run(0.5f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace HousesTest
