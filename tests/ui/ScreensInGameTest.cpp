/*
 * Tries the screens inside the whole game: the loading screen's handover, the HUD's bot counter,
 * the items popup and the defence shop. The base fixture brings the game up, Run lets a stretch of
 * game time pass, and buttons are pressed as a player would press them. Popups are instantiated
 * from their templates under the HUD and shown directly, not through the popup registry's openers.
 * Outcomes are read from the widgets, the player data and the avatar.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "tests/support/MainSceneFixture.h"
#include "ui/CategoryCountUI.h"
#include "ui/LoadingScene.h"
#include "ui/PopupTemplates.h"
#include "state/IRewardAds.h"
#include "ui/popups/CategoryPopup.h"
#include "ui/popups/PopupItem.h"
#include "ui/popups/PopupShop.h"
#include "player/CubelaneThirdPersonController.h"
#include "platform/engine/Time.h"
#include "ui/popups/ItemCategoryView.h"
#include "world/BotController.h"
#include "world/SlotController.h"

namespace {

using HousesTest::MainSceneFixture;
using Ombrel::Bot::BotController;
using Ombrel::Building::HouseController;
using Ombrel::Controller::BotsManager;

class ScreensInGameTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that the network is already on when the game comes up.
    Platform::Application::SetNetworkMode(Platform::NetworkMode::On);
    MainSceneFixture::SetUp();
  }
};

TEST_F(ScreensInGameTest, TheLoadingScreenFillsItsBarAndHandsOverToTheCityOnce) {
  auto* screen = Platform::FindObjectOfType<Ombrel::SceneManage::LoadingScene>();
  ASSERT_NE(screen, nullptr);
  int notifications = 0;
  Ombrel::PlayerData::Get()->onLoadingSceneUnload = [&] { ++notifications; };
  // Read beforehand because the check below is on the difference: the handover releases unused
  // assets exactly once.
  const int released = Platform::Application::unloadUnusedAssetsCount();
  Run(7.5f);
  EXPECT_EQ(screen->txtLoadingPercent->text(), "50%");
  // Brings the total to 15.5 seconds, by when the screen and its scene must be gone. The screen
  // pointer is dead from then on, so the check searches afresh.
  Run(8.0f);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(Platform::FindObjectOfType<Ombrel::SceneManage::LoadingScene>(), nullptr);
  EXPECT_FALSE(Platform::SceneManager::GetSceneByName("LoadingScene").IsValid());
  EXPECT_NE(HouseController::GetPlayerHouse(), nullptr);
  EXPECT_EQ(Platform::Application::unloadUnusedAssetsCount(), released + 1);
  // Two more seconds show that the notification does not come again.
  Run(2.0f);
  EXPECT_EQ(notifications, 1);
}

TEST_F(ScreensInGameTest, SeatingABotUnlocksItsCardAndCountsOnTheHud) {
  auto* counter = Platform::FindObjectOfType<Ombrel::UI::CategoryCountUI>();
  ASSERT_NE(counter, nullptr) << "the counter sits under the HUD's catalogue button";
  const size_t total = Ombrel::GameData::Get()->botDataSOs.size();
  // The label does not have to follow at once: here and after the seating it gets 1.1 seconds to
  // catch up.
  Run(1.1f);
  EXPECT_EQ(counter->txtCount->text(), "0/" + std::to_string(total));

  // Opened before the bot is seated, so the card has to change while it is on show.
  Platform::GameObject* object = Platform::Instantiate(Platform::Template{Ombrel::UI::PopupTemplates::kCategoryBot},
                                                       Platform::GameObject::Find("HUD")->transform());
  auto* popup = object->GetComponent<Ombrel::UI::CategoryPopup>();
  popup->Show(true);
  Run(0.1f);

  HouseController* home = HouseController::GetPlayerHouse();
  while (BotsManager::Get()->GetActiveBots().empty()) Run(0.5f);
  BotController* bot = BotsManager::Get()->GetActiveBots().back();
  const std::string id = bot->dataSO->GetId();
  // The slot is made to wait for a bot before the bot is sent to it.
  home->slots[0]->SetWaitBotMove();
  bot->MoveToSlot(home->slots[0].get());
  // Allows up to 45 seconds in half-second steps and stops once the bot is seated. The assertion
  // after it tells an arrival from a walk that ran out of time.
  for (float t = 0.0f; t < 45.0f && bot->State() != BotController::BotState::InSlot; t += 0.5f) Run(0.5f);
  ASSERT_EQ(bot->State(), BotController::BotState::InSlot);
  Run(1.1f);
  EXPECT_EQ(counter->txtCount->text(), "1/" + std::to_string(total));
  // Cards are kept by bot id; at() throws if this bot has none. White is the icon colour expected
  // of an unlocked card.
  auto* card = popup->spawnedItems.at(id)->GetComponent<Ombrel::Popup::ItemCategoryView>();
  EXPECT_EQ(card->imgIcon->color(), Platform::Color::white());
}

// Rewarded ads answered from the test: every request pays.
class PayingAds : public Ombrel::IRewardAds {
 public:
  // Installs itself for as long as it lives, so a case keeps one as a local across all its
  // presses.
  PayingAds() { Ombrel::IRewardAds::Set(this); }
  ~PayingAds() override { Ombrel::IRewardAds::Set(nullptr); }
  void ShowRewardAds(std::function<void(bool)> callback) override {
    ++requests;
    // Answers before the request returns, so the reward of one press is settled when the next
    // press comes.
    if (callback) callback(true);
  }
  int requests = 0;
};

// The listed weapon that asks for the most ads, as many as the content gives it.
TEST_F(ScreensInGameTest, AnItemOfSeveralAdsEquippedThroughThePopupStaysEquippedAfterARestart) {
  PayingAds ads;
  // Looks the HUD up on each call, which lets the same helper serve again after the restart.
  auto openItems = [] {
    Platform::GameObject* object = Platform::Instantiate(Platform::Template{Ombrel::UI::PopupTemplates::kItems},
                                                         Platform::GameObject::Find("HUD")->transform());
    auto* popup = object->GetComponent<Ombrel::UI::PopupItem>();
    popup->Show(true);
    return popup;
  };
  // Skips empty entries and gives null when no card has that id.
  auto cardOf = [](Ombrel::UI::PopupItem* popup, const std::string& id) -> Ombrel::UI::ItemViewUI* {
    for (const auto& view : popup->listItemView)
      if (view && view->GetData()->GetId() == id) return view.get();
    return nullptr;
  };
  Ombrel::UI::PopupItem* popup = openItems();
  Run(0.1f);
  const Ombrel::Data::ItemDataSO* wanted = nullptr;
  for (const auto& view : popup->listItemView) {
    const Ombrel::Data::ItemDataSO* data = view ? view->GetData() : nullptr;
    if (data == nullptr || data->itemType != Ombrel::Data::ItemType::Weapon) continue;
    // The strict comparison keeps the first weapon among equals.
    if (wanted == nullptr || data->numberAds > wanted->numberAds) wanted = data;
  }
  ASSERT_NE(wanted, nullptr);
  // Id and count are copied out, because popup and card are fetched anew after the restart.
  const std::string id = wanted->GetId();
  const int needed = wanted->numberAds;
  // With a single ad the case would not show that the count builds up over several presses.
  ASSERT_GE(needed, 2) << "a weapon that asks for several ads";
  Ombrel::UI::ItemViewUI* card = cardOf(popup, id);
  // One press for each ad: a weapon asking for 3 gets three presses and three requests. The last
  // one also equips it, with no further press.
  for (int i = 0; i < needed; ++i) card->bt->Press();
  Run(0.2f);
  EXPECT_EQ(ads.requests, needed);
  EXPECT_EQ(Ombrel::PlayerData::Get()->GetItemEquipByType(Ombrel::Data::ItemType::Weapon), id);

  Restart();
  // Unlock and equipment now have to come from what was saved.
  EXPECT_TRUE(Ombrel::PlayerData::Get()->IsUnlockItem(id));
  EXPECT_EQ(Ombrel::PlayerData::Get()->GetItemEquipByType(Ombrel::Data::ItemType::Weapon), id);
  popup = openItems();
  Run(0.1f);
  card = cardOf(popup, id);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->checkEquip->activeSelf());
  EXPECT_FALSE(card->ads->activeSelf());
  EXPECT_FALSE(cardOf(popup, "item_baseball")->checkEquip->activeSelf());
}

TEST_F(ScreensInGameTest, TheShopShieldsTheAvatarWhileOpenAndTheShieldEndsATenthAfterClosingEvenInAPause) {
  auto* avatar = Ombrel::Character::CubelaneThirdPersonController::instance();
  ASSERT_NE(avatar, nullptr);
  Platform::GameObject* object = Platform::Instantiate(Platform::Template{Ombrel::UI::PopupTemplates::kDefensive},
                                                       Platform::GameObject::Find("HUD")->transform());
  auto* shop = object->GetComponent<Ombrel::Popup::PopupShop>();
  // Plenty of coins, so that the price cannot be what stops the purchase.
  Ombrel::PlayerData::Get()->user_coin = 100000;
  shop->ShowPopup(160.0f, 6);
  Run(5.0f);
  EXPECT_TRUE(avatar->IsShielded()) << "no end while the shop is open";
  Ombrel::Popup::Item::ItemDefensiveChildView* row = nullptr;
  // Runs through the whole list without a break, so the last row in stock is the one used.
  for (const auto& candidate : shop->lstItemDefensive)
    if (candidate->inStock > 0) row = candidate.get();
  ASSERT_NE(row, nullptr) << "six rounds stocked something";
  // Stock and coins are noted before the press, as the checks are on what one purchase changes.
  const int stock = row->inStock;
  const int64_t coins = Ombrel::PlayerData::Get()->user_coin;
  row->btnBuy->Press();
  EXPECT_EQ(Ombrel::PlayerData::Get()->user_coin, coins - row->data.priceItem);
  EXPECT_EQ(row->inStock, stock - 1);
  EXPECT_EQ((*Ombrel::PlayerData::Get()->userDefensiveData)[row->data.idItem], 1);

  // Scaled time stands still from here, so the shield can only end if its delay counts unscaled
  // time. After 0.05 seconds it still holds; after 0.15 in all, past the tenth, it is gone.
  Platform::Time::SetTimeScale(0.0f);
  shop->Hide(false);
  Run(0.05f);
  EXPECT_TRUE(avatar->IsShielded());
  Run(0.1f);
  EXPECT_FALSE(avatar->IsShielded());
  // Puts the normal time scale back so the pause does not outlast the case.
  Platform::Time::SetTimeScale(1.0f);
}

}  // namespace
