/*
 * Drives the bot catalogue popup and the unlocked-bots counter with a registry of five bots. Tests
 * change the player's unlock list or the registry, open the popup, and then work its grade filters
 * and card toggles as a user would; results are read from the card views, the preview bot, the log
 * and the counter text. The registry has to be indexed again after each change to its list, and
 * unlocks set before opening decide how the cards first look, while later ones reach the cards
 * through the player data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/EntityMovement.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/ui/PopupScreensFixture.h"
#include "ui/CategoryCountUI.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/CategoryPopup.h"
#include "ui/popups/ItemCategoryView.h"

using namespace Ombrel;
using Data::ColorType;
using Data::RarityType;
using Popup::ItemCategoryView;
using UI::CategoryPopup;

namespace {

class CategoryPopupTest : public ScreensTest::PopupScreensFixture {
 protected:
  void SetUp() override {
    PopupScreensFixture::SetUp();
    rareDog = BodyBot("normal_dog", "Dog", RarityType::Rare, ColorType::Normal, 1500);
    cat = BodyBot("normal_cat", "Cat", RarityType::Common, ColorType::Normal);
    goldenCat = BodyBot("golden_cat", "Cat", RarityType::Common, ColorType::Golden);
    rainbowCat = BodyBot("rainbow_cat", "Cat", RarityType::Common, ColorType::Rainbow);
    owl = BodyBot("normal_owl", "Owl", RarityType::Common, ColorType::Normal);
    // The list is out of rarity order, with the Rare dog first. The first test expects cat, owl,
    // dog, so the order it sees comes from indexing and sorting and not from this line.
    registry->botDataSOs = {rareDog, rainbowCat, goldenCat, cat, owl};
    Index();
  }
  CategoryPopup* OpenCatalogue() { return Open<CategoryPopup>(UI::PopupTemplates::kCategoryBot); }
  ItemCategoryView* Card(CategoryPopup* popup, const std::string& id) {
    auto it = popup->spawnedItems.find(id);
    // Null stands for both an unknown id and a card whose object has been destroyed.
    return it == popup->spawnedItems.end() || !it->second ? nullptr : it->second->GetComponent<ItemCategoryView>();
  }
  std::vector<std::string> Visible(CategoryPopup* popup) {
    std::vector<std::string> out;
    // Children are read in sibling order, so a comparison with this list checks the sorting of the
    // cards as well as the filter.
    for (Platform::Transform* child : popup->contentCategory->transform()->children())
      if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
    return out;
  }
  void Click(CategoryPopup* popup, const std::string& id) {
    auto* toggle = popup->spawnedItems.at(id)->GetComponent<Platform::Toggle>();
    // Switching off first makes the second call a real change to on, even for a card that is
    // already selected. Without it, clicking the same card twice would leave the toggle's value as
    // it was.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
  }

  const Data::BotDataSO* rareDog = nullptr;
  const Data::BotDataSO* cat = nullptr;
  const Data::BotDataSO* goldenCat = nullptr;
  const Data::BotDataSO* rainbowCat = nullptr;
  const Data::BotDataSO* owl = nullptr;
};

TEST_F(CategoryPopupTest, FirstShowListsNormalCardsByGradeInRegistryOrderWithTheirLooks) {
  player->lstCategoryUnlock->push_back("normal_dog");
  CategoryPopup* popup = OpenCatalogue();
  ASSERT_NE(popup, nullptr);
  // Registry order is by rarity (Common before Rare); grade sorting keeps that order within the Normal grade.
  EXPECT_EQ(Visible(popup), (std::vector<std::string>{"normal_cat", "normal_owl", "normal_dog"}));
  // Grade filters replace each other: after this the Normal cards are hidden and only the golden
  // one is left.
  popup->btnGold->SetIsOn(true);
  EXPECT_EQ(Visible(popup), (std::vector<std::string>{"golden_cat"}));

  ItemCategoryView* locked = Card(popup, "normal_cat");
  EXPECT_EQ(locked->imgIcon->sprite(), Platform::SpriteAtlas::Find("lock_normal_cat"));
  // A locked card shows its own "lock_" sprite tinted black, while an unlocked one shows the
  // "icon_" sprite in white, which leaves its colours as drawn.
  EXPECT_EQ(locked->imgIcon->color(), (Platform::Color{0, 0, 0, 1}));
  EXPECT_FALSE(locked->imgIconRainbow->gameObject()->activeSelf());
  ItemCategoryView* unlocked = Card(popup, "normal_dog");
  EXPECT_EQ(unlocked->imgIcon->sprite(), Platform::SpriteAtlas::Find("icon_normal_dog"));
  EXPECT_EQ(unlocked->imgIcon->color(), Platform::Color::white());
  EXPECT_EQ(unlocked->txtIncome->text(), "$1.5K/s");
  EXPECT_EQ(unlocked->txtName->text(), "Dog");
  // The sprite lists are indexed by rarity, where Common is 0 and Rare is 1.
  EXPECT_EQ(unlocked->imgBoder->sprite(), popup->boderSprites[1]);
  EXPECT_EQ(unlocked->imgHeader->sprite(), popup->headerSprites[1]);
}

TEST_F(CategoryPopupTest, SeatingABotWhileTheCatalogueExistsTurnsItsCardAtOnce) {
  CategoryPopup* popup = OpenCatalogue();
  popup->btnRainbow->SetIsOn(true);
  ItemCategoryView* card = Card(popup, "rainbow_cat");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->imgIconRainbow->gameObject()->activeSelf());
  // No frame is run between the unlock and the checks, so the card must be updated within this
  // call and not on a later refresh.
  player->UnlockCategory("rainbow_cat");
  EXPECT_EQ(card->imgIcon->sprite(), Platform::SpriteAtlas::Find("icon_rainbow_cat"));
  EXPECT_EQ(card->imgIcon->color(), Platform::Color::white());
  EXPECT_TRUE(card->imgIconRainbow->gameObject()->activeSelf());
  player->UnlockCategory("no_such_bot");  // no card: ignored
}

TEST_F(CategoryPopupTest, ThePreviewStandsStillOffTheStreetAndIsReusedByDisplayName) {
  // The owl is left out so that the last click lands on a locked card.
  player->lstCategoryUnlock = {"normal_cat", "golden_cat", "normal_dog"};
  CategoryPopup* popup = OpenCatalogue();
  Click(popup, "normal_cat");
  ASSERT_TRUE(popup->cloneBot);
  Bot::BotController* preview = popup->cloneBot.get();
  // A second handle to the first preview, kept because popup->cloneBot will later point at another
  // bot; it shows whether the old one was really destroyed.
  Platform::Handle<Bot::BotController> first(preview);
  EXPECT_EQ(preview->gameObject()->name(), "Cat");
  EXPECT_EQ(preview->dataSO, cat);
  ASSERT_TRUE(preview->rigid);
  EXPECT_TRUE(preview->rigid->isKinematic());
  EXPECT_FALSE(preview->colliderTrigger->enabled());
  EXPECT_FALSE(preview->movement->enabled());
  EXPECT_EQ(preview->gameObject()->layer(), Platform::LayerMask::NameToLayer("Preview"));
  const Platform::Vector3 start = preview->transform()->position();
  // Over 120 frames a body under gravity would drop far more than the tolerance, so an unchanged
  // height shows that the kinematic setting holds.
  Step(120);
  EXPECT_NEAR(preview->transform()->position().y, start.y, 1e-3f);

  Click(popup, "normal_cat");
  popup->btnGold->SetIsOn(true);
  // The golden cat has another id but the same display name, "Cat", so the same preview object
  // stays and only its data changes. The dog's name differs, so further down a new object replaces
  // it.
  Click(popup, "golden_cat");
  EXPECT_EQ(popup->cloneBot.get(), preview);
  EXPECT_EQ(preview->dataSO, goldenCat);

  popup->btnNormal->SetIsOn(true);
  Click(popup, "normal_dog");
  Step();
  EXPECT_NE(popup->cloneBot.get(), nullptr);
  EXPECT_EQ(popup->cloneBot->gameObject()->name(), "Dog");
  EXPECT_FALSE(first);

  Click(popup, "normal_owl");  // locked: the preview hides
  EXPECT_FALSE(popup->cloneBot->gameObject()->activeSelf());
}

TEST_F(CategoryPopupTest, ASecondDefinitionOfAnIdIsLeftOutWithALogLine) {
  // The twin shares the id "normal_cat" but is Golden. If it got a card, or overwrote the first
  // definition's grade, that id would appear under the Gold filter. Six registry entries must
  // therefore give five cards.
  const Data::BotDataSO* twin = BodyBot("normal_cat", "Cat", RarityType::Common, ColorType::Golden);
  registry->botDataSOs.push_back(twin);
  Index();
  StateTest::LogCapture log;
  CategoryPopup* popup = OpenCatalogue();
  EXPECT_TRUE(log.Contains("a second bot definition with the id 'normal_cat'"));
  EXPECT_EQ(popup->contentCategory->transform()->children().size(), 5u);
  for (Platform::Toggle* filter : {popup->btnGold.get(), popup->btnDiamond.get(), popup->btnRainbow.get()}) {
    filter->SetIsOn(true);
    for (const std::string& id : Visible(popup)) EXPECT_NE(id, "normal_cat");
  }
}

TEST_F(CategoryPopupTest, ShortSpriteListsGiveNoSpriteAndALogLineInsteadOfReadingPastTheirEnd) {
  StateTest::LogCapture log;
  // The popup is created directly and not through Open(), so that its sprite lists can be cut
  // before Show() fills the cards.
  Platform::GameObject* object =
      Platform::Instantiate(Platform::Template{UI::PopupTemplates::kCategoryBot}, canvasRect->transform());
  auto* popup = object->GetComponent<CategoryPopup>();
  // One border is left: index 0 still serves Common, while Rare asks for index 1 and must get no
  // sprite. With the header list empty, no rarity has a header.
  popup->boderSprites.resize(1);
  popup->headerSprites.clear();
  popup->Show(true);
  Step();
  ItemCategoryView* dog = Card(popup, "normal_dog");
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->imgBoder->sprite(), nullptr);
  EXPECT_EQ(dog->imgHeader->sprite(), nullptr);
  EXPECT_EQ(Card(popup, "normal_cat")->imgBoder->sprite(), popup->boderSprites[0]);
  EXPECT_TRUE(log.Contains("CategoryPopup boderSprites has no sprite for rarity 1"));
}

TEST_F(CategoryPopupTest, TheCounterCountsDistinctKnownIdsOncePerSecond) {
  Platform::GameObject* object = Platform::GameObject::Create("Counter");
  auto* counter = object->AddComponent<UI::CategoryCountUI>();
  counter->txtCount = object->AddComponent<Platform::Text>();
  // At 60 frames a second, 50 frames are 0.83 s and the text is still empty; 12 more make 1.03 s,
  // just past the first update.
  Step(50);
  EXPECT_EQ(counter->txtCount->text(), "");  // first written after one second
  Step(12);
  EXPECT_EQ(counter->txtCount->text(), "0/5");
  // A damaged save: an unknown id and a repeated one never lift the count above what is known.
  player->lstCategoryUnlock = {"normal_cat", "normal_cat", "ghost_bot"};
  Step(61);
  // Of three saved entries, the repeated cat counts once and "ghost_bot" not at all, which leaves
  // 1 of the 5 registered bots.
  EXPECT_EQ(counter->txtCount->text(), "1/5");
  player->UnlockCategory("rainbow_cat");
  Step(61);
  EXPECT_EQ(counter->txtCount->text(), "2/5");
}

}  // namespace
