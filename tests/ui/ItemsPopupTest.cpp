/*
 * Drives the items popup through its real cards, tabs and close button, on a small registry of
 * weapons, a pet and a character model. SetUp fills the registry before a popup is opened, and the
 * tests then press buttons and step frames. A press reaches the scripted ads or the character
 * fake, whose equip handler writes back to the player's save. That save outlives a destroyed
 * popup, so destroying one and opening another stands for a new run of the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/ui/PopupScreensFixture.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/ItemViewUI.h"
#include "ui/popups/PopupItem.h"

using namespace Ombrel;
using Data::ItemType;
using Data::TypeBonus;
using ScreensTest::ScriptedRewardAds;
using UI::ItemViewUI;
using UI::PopupItem;

namespace {

// Holds one item for each path a card can take: a weapon without ads, one that needs three, a pet
// for the second tab and a model that comes from its own list.
class ItemsPopupTest : public ScreensTest::PopupScreensFixture {
 protected:
  void SetUp() override {
    PopupScreensFixture::SetUp();
    bat = Listed("item_bat", ItemType::Weapon, 0);
    sword = Listed("item_sword", ItemType::Weapon, 3);
    // Listed but not shown, so it must get no card; the card order test would find its id in the
    // list otherwise.
    Listed("item_hidden_trap", ItemType::Weapon, 0, false);
    puppy = Listed("pet_puppy", ItemType::Pet, 0);
    // Also marked as not shown, yet it does get a card, because it is named in lstModelCharacter
    // as well.
    model = Listed("model_robot", ItemType::Fashion, 2, false);
    registry->lstModelCharacter = {model};
    registry->iconBonuses = {{TypeBonus::Speed, {"icon_speed"}}, {TypeBonus::Income, {"icon_income"}}};
    Index();
    // The character records what it equips as unlocked and equipped, as the player's controller does.
    character.onEquip = [this](const Data::ItemDataSO* item) {
      player->OnUnlockItem(item->GetId());
      player->SaveItemEquip(item);
    };
  }
  const Data::ItemDataSO* Listed(const std::string& id, ItemType type, int ads, bool show = true) {
    const Data::ItemDataSO* item = Item(id, type, show);
    // Item hands back a pointer to const, so the ad count is set through the fixture's own items,
    // where the same object is found by address.
    for (auto& kept : items)
      if (&kept == item) kept.numberAds = ads;
    registry->itemDataSOs.push_back(item);
    return item;
  }
  PopupItem* OpenItems() { return Open<PopupItem>(UI::PopupTemplates::kItems); }
  // Returns null for an id without a card. The pointer belongs to this popup's cards, so it must
  // be looked up again after the popup is destroyed and reopened.
  ItemViewUI* Card(PopupItem* popup, const std::string& id) {
    for (const auto& view : popup->listItemView)
      if (view && view->GetData()->GetId() == id) return view.get();
    return nullptr;
  }
  // The added half rounds to the nearest frame at 60 a second: 0.15 s gives 9 frames and 0.25 s
  // gives 15.
  void RunRealSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  const Data::ItemDataSO* bat = nullptr;
  const Data::ItemDataSO* sword = nullptr;
  const Data::ItemDataSO* puppy = nullptr;
  const Data::ItemDataSO* model = nullptr;
};

TEST(ItemBonusText, IncomeReadsItsAmountAndOtherKindsTheirFactorAboveOne) {
  // Income is a share, so 0.2 reads 20%. The other kinds are multipliers and show only what
  // exceeds one, so 1.5 reads 50% and 1.0 reads 0%.
  const struct {
    TypeBonus type;
    float amount;
    const char* text;
  } cases[] = {{TypeBonus::Income, 0.2f, "20%"}, {TypeBonus::Income, 0.25f, "25%"}, {TypeBonus::Speed, 1.5f, "50%"},
               {TypeBonus::Speed, 1.0f, "0%"},   {TypeBonus::Speed, 1.1f, "10%"},   {TypeBonus::None, 1.0f, "0%"},
               {TypeBonus::Income, 0.15f, "15%"}};
  for (const auto& c : cases) EXPECT_EQ(ItemViewUI::BonusText({c.type, c.amount}), c.text) << c.amount;
}

TEST_F(ItemsPopupTest, CardsFollowTheListedItemsThenTheModelsAndTheFirstTabIsSelected) {
  PopupItem* popup = OpenItems();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> ids;
  for (const auto& view : popup->listItemView) ids.push_back(view->GetData()->GetId());
  EXPECT_EQ(ids, (std::vector<std::string>{"item_bat", "item_sword", "pet_puppy", "model_robot"}));
  EXPECT_EQ(popup->currenTypeItem, ItemType::Weapon);
  EXPECT_TRUE(Card(popup, "item_sword")->gameObject()->activeSelf());
  EXPECT_FALSE(Card(popup, "pet_puppy")->gameObject()->activeSelf());
  EXPECT_TRUE(popup->listButton[0].selectImage->enabled());
  EXPECT_FALSE(popup->listButton[1].selectImage->enabled());
}

TEST_F(ItemsPopupTest, ANoAdItemEquipsAtTheFirstClickAndTheCharacterChangesATenthOfASecondLater) {
  PopupItem* popup = OpenItems();
  ItemViewUI* card = Card(popup, "item_bat");
  EXPECT_FALSE(card->ads->activeSelf());
  // Marks another weapon first, so that the press has a mark to take away as well as one to set.
  Card(popup, "item_sword")->SetCheckEquip(true);
  Platform::Time::SetTimeScale(0.0f);  // the delay runs on real time
  const double clicked = Platform::Time::realtimeSinceStartupAsDouble();
  card->bt->Press();
  EXPECT_TRUE(card->checkEquip->activeSelf());
  EXPECT_FALSE(Card(popup, "item_sword")->checkEquip->activeSelf());
  // The check marks move within the press itself, while the character is still unchanged; only the
  // second part waits for the delay.
  EXPECT_TRUE(character.equipped.empty());
  RunRealSeconds(0.2f);
  Platform::Time::SetTimeScale(1.0f);
  ASSERT_EQ(character.equipped.size(), 1u);
  EXPECT_EQ(character.equipped[0], bat);
  // The tolerance of 0.02 s is a little more than one frame of 1/60 s, since the delay can only
  // end on a frame.
  EXPECT_NEAR(character.equipTimes[0] - clicked, 0.1, 0.02);
  EXPECT_EQ(ads.requests, 0);
}

TEST_F(ItemsPopupTest, AThreeAdItemCountsItsAdsOverAReopenAndStartsAgainAfterARestart) {
  PopupItem* popup = OpenItems();
  ItemViewUI* card = Card(popup, "item_sword");
  EXPECT_TRUE(card->ads->activeSelf());
  EXPECT_EQ(card->textAds->text(), "0/3");
  // Only the two Reward answers count, so four presses give 2/3. The silent answer must not block
  // the press after it, which is why a reward follows it.
  ads.script = {ScriptedRewardAds::Answer::Reward, ScriptedRewardAds::Answer::NoAd,
                ScriptedRewardAds::Answer::Silent, ScriptedRewardAds::Answer::Reward};
  for (int i = 0; i < 4; ++i) card->bt->Press();
  EXPECT_EQ(card->textAds->text(), "2/3");
  EXPECT_EQ(ads.requests, 4);

  // The same popup object is hidden and shown again, so its cards keep the ads they have counted.
  popup->Hide(true);
  popup->Show(true);
  Step();
  EXPECT_EQ(card->textAds->text(), "2/3");
  EXPECT_TRUE(character.equipped.empty());

  // A new run: a fresh popup on the same save starts the count again; the item is not unlocked yet.
  Platform::Object::Destroy(popup->gameObject());
  Step();
  popup = OpenItems();
  card = Card(popup, "item_sword");
  EXPECT_EQ(card->textAds->text(), "0/3");
  ads.script.assign(3, ScriptedRewardAds::Answer::Reward);
  for (int i = 0; i < 3; ++i) card->bt->Press();
  EXPECT_EQ(card->textAds->text(), "3/3");
  EXPECT_FALSE(card->ads->activeSelf());
  // Twelve frames are 0.2 s, enough for the 0.1 s equip delay to pass. The unlock is checked after
  // it because the save is written by the equip handler.
  Step(12);
  ASSERT_EQ(character.equipped.size(), 1u);
  EXPECT_EQ(character.equipped[0], sword);
  EXPECT_TRUE(player->IsUnlockItem("item_sword"));

  // Unlocked, it stays so in the next run: no badge, no ad asked.
  Platform::Object::Destroy(popup->gameObject());
  Step();
  popup = OpenItems();
  card = Card(popup, "item_sword");
  EXPECT_FALSE(card->ads->activeSelf());
  card->bt->Press();
  // Four requests from the first run and three from the second make seven; the press on the
  // unlocked card adds none.
  EXPECT_EQ(ads.requests, 7);
  EXPECT_EQ(player->GetItemEquipByType(ItemType::Weapon), "item_sword");
}

TEST_F(ItemsPopupTest, CreativeModeStartsEveryCardUnlocked) {
  // Set before the popup opens, so that the cards are built with the mode already on.
  registry->creative_mode = true;
  PopupItem* popup = OpenItems();
  for (const auto& view : popup->listItemView) {
    EXPECT_FALSE(view->ads->activeSelf()) << view->GetData()->GetId();
    // An unlocked card counts as fully watched: 3 of 3 for the sword, 0 of 0 for the bat.
    EXPECT_EQ(view->numberAdsWatched, view->GetData()->numberAds);
  }
  Card(popup, "item_sword")->bt->Press();
  Step(12);
  EXPECT_EQ(ads.requests, 0);
  ASSERT_EQ(character.equipped.size(), 1u);
  EXPECT_EQ(character.equipped[0], sword);
}

TEST_F(ItemsPopupTest, OnlyAnotherTabScrollsBackAndFiltersTheCards) {
  PopupItem* popup = OpenItems();
  // A scroll offset other than zero makes it visible whether a tab press resets the scroll.
  popup->content->SetAnchoredPosition({0.0f, 240.0f});
  popup->listButton[0].bt->Press();  // already selected: nothing, not even the scroll
  EXPECT_FLOAT_EQ(popup->content->anchoredPosition().y, 240.0f);
  popup->listButton[1].bt->Press();
  EXPECT_FLOAT_EQ(popup->content->anchoredPosition().y, 0.0f);
  EXPECT_EQ(popup->currenTypeItem, ItemType::Pet);
  EXPECT_TRUE(Card(popup, "pet_puppy")->gameObject()->activeSelf());
  EXPECT_FALSE(Card(popup, "item_bat")->gameObject()->activeSelf());
  EXPECT_FALSE(popup->listButton[0].selectImage->enabled());
  EXPECT_TRUE(popup->listButton[1].selectImage->enabled());
  popup->Hide(true);
  popup->Show(true);
  Step();
  EXPECT_EQ(popup->currenTypeItem, ItemType::Pet);
}

TEST_F(ItemsPopupTest, TheFaceCameraFollowsThePopupAndCloseWaitsSixTenthsAfterEachShow) {
  PopupItem* popup = OpenItems();
  EXPECT_EQ(character.cameraFace, (std::vector<bool>{true}));
  EXPECT_FALSE(popup->btnClose->interactable());
  RunRealSeconds(0.5f);
  EXPECT_FALSE(popup->btnClose->interactable());
  // 0.5 s and 0.15 s add up to 0.65 s, just past the 0.6 s wait.
  RunRealSeconds(0.15f);
  EXPECT_TRUE(popup->btnClose->interactable());

  popup->btnClose->Press();
  EXPECT_EQ(character.cameraFace, (std::vector<bool>{true, false}));
  EXPECT_FALSE(popup->btnClose->interactable());
  RunRealSeconds(1.0f);
  popup->Show(true);
  RunRealSeconds(0.3f);
  popup->Hide(true);
  popup->Show(true);  // a new show counts its own 0.6 s
  RunRealSeconds(0.4f);
  // 0.7 s have passed since the earlier show but only 0.4 s since the latest, so a wait left over
  // from the earlier show would be caught here.
  EXPECT_FALSE(popup->btnClose->interactable());
  RunRealSeconds(0.25f);
  EXPECT_TRUE(popup->btnClose->interactable());
}

}  // namespace
