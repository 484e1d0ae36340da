/*
 * Loads the content directory named by HM_CONTENT_DIR once for the whole suite and checks that it
 * meets what the game needs from it. The tests share that one loaded object and only read it, so
 * their order does not matter. They go from whether the files loaded, through bots and their
 * prices, to items, fashion pieces, rival names and special bots. A failure here points at the
 * data or at the loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "state/GameContentLoader.h"
#include "state/GameData.h"

using namespace Ombrel;
using Data::ColorType;
using Data::ItemType;
using Data::RarityType;

namespace {

class ShippedContentTest : public ::testing::Test {
 protected:
  // The loader returns an owning pointer; release() hands the object to the raw static, so the
  // teardown has to delete it.
  static void SetUpTestSuite() { content = GameContentLoader::Load(HM_CONTENT_DIR).release(); }
  static void TearDownTestSuite() { delete content; }
  static GameContent* content;
};
GameContent* ShippedContentTest::content = nullptr;

TEST_F(ShippedContentTest, LoadsWithoutAProblem) {
  for (const auto& issue : content->issues) ADD_FAILURE() << issue.Describe();
  std::set<std::string> loaded;
  // Keeps only the file name. For a path without a slash, npos + 1 wraps to 0 and the whole path
  // is kept.
  for (const auto& path : content->loadedFiles) loaded.insert(path.substr(path.find_last_of('/') + 1));
  for (const char* file : {"bots.json", "items.json", "fashion.json", "game_data.json", "sprites.json", "sounds.json",
                           "materials.json"}) {
    EXPECT_TRUE(loaded.contains(file)) << file;
  }
}

TEST_F(ShippedContentTest, BotFamiliesCoverEveryGradeFromCommonToSecretAndGodlyExists) {
  std::map<RarityType, std::set<std::string>> completeFamilies;
  std::map<std::string, std::set<ColorType>> grades;
  std::map<std::string, RarityType> rarityOf;
  for (const auto& bot : content->bots) {
    // The family is what follows the first underscore, so "normal_cat" and "diamond_cat" both
    // count towards "cat".
    std::string family = bot->GetId().substr(bot->GetId().find('_') + 1);
    grades[family].insert(bot->colorType);
    // The last bot read decides the family's rarity, so the bots of one family are expected to
    // share it.
    rarityOf[family] = bot->rarityType;
  }
  // A family is complete when its bots show four different colour types; two bots of the same
  // colour count once.
  for (const auto& [family, set] : grades)
    if (set.size() == 4) completeFamilies[rarityOf[family]].insert(family);
  size_t families = 0;
  for (RarityType r : {RarityType::Common, RarityType::Rare, RarityType::Epic, RarityType::Legendary,
                       RarityType::Mythic, RarityType::Secret}) {
    // Indexing creates an empty set for a rarity without complete families, so a gap is reported
    // here and the loop goes on.
    EXPECT_FALSE(completeFamilies[r].empty()) << static_cast<int>(r);
    families += completeFamilies[r].size();
  }
  // One family for each of the six rarities would give only 6, so at least two more are needed.
  // Godly is not part of this sum.
  EXPECT_GE(families, 8u);
  EXPECT_FALSE(completeFamilies[RarityType::Godly].empty());
}

TEST_F(ShippedContentTest, IncomesFallInEveryBracketOfTheDrawAndANewPlayerCanBuyCommonBots) {
  std::set<float> incomeFactors;
  int64_t cheapestCommon = INT64_MAX;
  for (const auto& bot : content->bots) {
    // Godly is left out because the street draw does not give it, so its income cannot stand in
    // for a bracket.
    if (bot->rarityType != RarityType::Godly) incomeFactors.insert(GameData::GetIncomeMultiplier(bot->income));
    if (bot->rarityType == RarityType::Common) cheapestCommon = std::min(cheapestCommon, bot->cost);
    EXPECT_GT(bot->income, 0) << bot->GetId();
    // Worth claiming: a bot pays its cost back within a few minutes.
    EXPECT_LE(bot->cost / bot->income, 600) << bot->GetId();
  }
  // Equality works both ways: a bracket without a bot fails, and so does a factor outside these
  // three.
  EXPECT_EQ(incomeFactors, (std::set<float>{1.0f, 1.5f, 2.0f}));
  // Four of the cheapest common bot must cost no more than 2000, so its price may be 500 at most.
  EXPECT_LE(cheapestCommon * 4, 2000);
}

TEST_F(ShippedContentTest, TheItemsOtherCodeNamesAreThere) {
  auto item = [&](const char* id) { return content->FindItem(id); };
  // ASSERT stops the test here, since the next line dereferences the result.
  ASSERT_NE(item("item_baseball"), nullptr);
  EXPECT_EQ(item("item_baseball")->itemType, ItemType::Weapon);
  for (const char* model : {"item_candy", "item_quokka"}) {
    ASSERT_NE(item(model), nullptr);
    // The search compares pointers: the list must hold the very object FindItem returns, not an
    // equal copy.
    EXPECT_NE(std::find(content->lstModelCharacter.begin(), content->lstModelCharacter.end(), item(model)),
              content->lstModelCharacter.end());
  }
  ASSERT_NE(content->dragonVehicleSO, nullptr);
  EXPECT_FALSE(content->dragonVehicleSO->showInPopup);

  std::map<ItemType, int> listed;
  int speedVehicles = 0;
  int defensive = 0;
  for (const auto& it : content->items) {
    if (it->showInPopup) ++listed[it->itemType];
    if (it->itemType == ItemType::Vehicle && it->showInPopup)
      for (const auto& b : it->bonus) speedVehicles += b.type == Data::TypeBonus::Speed && b.bonus > 1.0f;
    // A speed bonus multiplies the walking speed: below 1 a vehicle would slow its rider down.
    for (const auto& b : it->bonus)
      if (b.type == Data::TypeBonus::Speed) { EXPECT_GE(b.bonus, 1.0f) << it->GetId(); }
    // Counts weapons kept out of the popup whose template name marks them as a trap or a turret.
    if (it->itemType == ItemType::Weapon && !it->showInPopup &&
        (it->itemTemplate.name.starts_with("trap_") || it->itemTemplate.name.starts_with("turret_")))
      ++defensive;
  }
  EXPECT_GE(listed[ItemType::Pet], 2);
  EXPECT_GE(speedVehicles, 2);
  EXPECT_GE(defensive, 2);
  EXPECT_GE(content->lstModelCharacter.size(), 2u);
  // The items popup lists every character model on its own; one also marked for the item list would show twice.
  for (const auto* model : content->lstModelCharacter) EXPECT_FALSE(model->showInPopup) << model->GetId();
}

TEST_F(ShippedContentTest, EveryAttachSlotHasAFashionPieceAndRivalNamesAreEnough) {
  // A piece's models are named after the slot they attach to.
  for (const char* slot : {"hat", "face", "hair", "pant", "shirt", "backpack", "boot_l", "boot_r", "model", "tail"}) {
    // The closing underscore keeps a slot from matching a longer name that merely begins with it.
    std::string prefix = std::string("fashion_") + slot + "_";
    // Either template will do, so one piece can cover two slots, such as boot_l with one and
    // boot_r with the other.
    bool found = std::any_of(content->fashion.begin(), content->fashion.end(), [&](const auto& piece) {
      return piece->fashionTemplate1.name.starts_with(prefix) || piece->fashionTemplate2.name.starts_with(prefix);
    });
    EXPECT_TRUE(found) << slot;
  }
  ASSERT_TRUE(content->nameNPCData.has_value());
  EXPECT_GE(GameData::SplitRivalNames(*content->nameNPCData).size(), 10u);
  // Each start needs four entries from its position on: with 8 special bots, 4 is the last start
  // that fits.
  for (int start : content->specialBotStarts) EXPECT_LE(static_cast<size_t>(start + 4), content->specialBot.size());
}

}  // namespace
