/*
 * Checks the game data registry: what its start sets up and in which order, how rival names are
 * drawn, and how bots, items and models are looked up. A test creates the registry on a fresh game
 * object, fills its public lists, and then either steps the engine to run the start or calls one
 * method directly. The static lookups find the current registry by themselves, so they are also
 * tried with none present. A recording music player, installed by the fixture, shows how far the
 * start had got when music began.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "state/GameData.h"
#include "state/IBackgroundMusic.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using Data::ColorType;
using Data::ItemType;
using Data::RarityType;

namespace {

// Notes what the game had set up by the time the music started.
class RecordingMusic : public IBackgroundMusic {
 public:
  // Takes its snapshot inside the call, because a check made after the step could not tell whether
  // the player, names and index were ready before the music or only after it. With no registry the
  // counts read zero and false instead of crashing.
  void PlayBGMusic() override {
    ++plays;
    GameData* data = GameData::Get();
    playerReady = PlayerData::Get() != nullptr;
    namesAtStart = data ? data->npcNamesRandom.size() : 0;
    indexedAtStart = data && !data->dictItem.empty();
  }
  int plays = 0;
  bool playerReady = false;
  size_t namesAtStart = 0;
  bool indexedAtStart = false;
};

class GameDataTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    IBackgroundMusic::Set(&music);
  }
  // The music pointer is cleared before the base teardown, so nothing that runs while the fixture
  // shuts down can reach the recorder through it.
  void TearDown() override {
    IBackgroundMusic::Set(nullptr);
    StateFixture::TearDown();
  }
  GameData* MakeRegistry() { return Platform::GameObject::Create("GameData")->AddComponent<GameData>(); }

  RecordingMusic music;
};

TEST_F(GameDataTest, StartLoadsBindsIndexesDrawsNamesAndThenPlaysMusic) {
  GameData* data = MakeRegistry();
  data->coinRuntime = std::make_shared<Data::RuntimeLongVariableSO>();
  const auto* epic = Bot("normal_panda", RarityType::Epic, ColorType::Normal);
  const auto* goldCat = Bot("golden_cat", RarityType::Common, ColorType::Golden);
  const auto* cat = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  const auto* dog = Bot("normal_dog", RarityType::Common, ColorType::Normal);
  // The rarest bot comes first and a golden one precedes the normal ones, so the start has to
  // reorder the list: by rarity first, then by colour within one rarity.
  data->botDataSOs = {epic, goldCat, cat, dog};
  data->itemDataSOs = {Item("item_baseball", ItemType::Weapon)};
  // Nine names for a draw of eight, so one is left out.
  data->nameNPCData = "A,B,C,D,E,F,G,H,I";
  Step();

  ASSERT_NE(PlayerData::Get(), nullptr);
  EXPECT_EQ(PlayerData::Get()->user_coin, 2000);
  // The runtime variable must hold the same total as the loaded player, which shows that the start
  // bound the two.
  EXPECT_EQ(data->coinRuntime->RuntimeValue(), 2000);
  // Stable: the two Common Normal bots keep their scene order.
  EXPECT_EQ(data->botDataSOs, (GameData::BotList{cat, dog, goldCat, epic}));
  EXPECT_EQ(data->npcNamesRandom.size(), 8u);
  EXPECT_EQ(music.plays, 1);
  EXPECT_TRUE(music.playerReady);
  EXPECT_TRUE(music.indexedAtStart);
  EXPECT_EQ(music.namesAtStart, 8u);
  Step(3);
  EXPECT_EQ(music.plays, 1);  // the start runs once
}

TEST_F(GameDataTest, CreativeModeTopsUpCoinsUpToTheLimit) {
  // Below 999999999 saved coins, creative mode adds 9999999999: -10 becomes 9999999989. At exactly
  // 999999999 nothing is added, and without creative mode 0 stays 0.
  struct Case {
    bool creative;
    int64_t saved;
    int64_t after;
  } cases[] = {
      {true, 999999998, 999999998 + 9999999999}, {true, 999999999, 999999999}, {false, 0, 0}, {true, -10, 9999999989}};
  for (const Case& c : cases) {
    // Drops the player of the previous case; otherwise its coins could be checked instead of the
    // save put in the store below.
    PlayerData::Unload();
    auto saved = std::make_shared<PlayerData>("hoardmania");
    saved->user_coin = c.saved;
    store.files["hoardmania.ombrel"] = saved;
    GameData* data = MakeRegistry();
    data->creative_mode = c.creative;
    Step();
    EXPECT_EQ(PlayerData::Get()->user_coin, c.after) << c.saved;
  }
}

TEST_F(GameDataTest, RivalNamesAreTrimmedAndNeedEightOrNoneAreDrawn) {
  // Blank entries are dropped before counting. The first text has nine entries, one of them empty,
  // which leaves exactly eight names. The third also has nine, but only seven hold a name, so none
  // are drawn and the error is logged. A missing text draws none without an error.
  struct Case {
    std::optional<std::string> text;
    size_t drawn;
    bool error;
  } cases[] = {
      {"  Ann , Bo,Cy ,, Di,Ed,  Fay,Gus,Hal  ", 8, false},
      {"Ann,Bo,Cy,Di,Ed,Fay,Gus", 0, true},
      {"Ann,Bo,Cy,Di,Ed,Fay,Gus, ,", 0, true},
      {std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    StateTest::LogCapture log;
    GameData* data = MakeRegistry();
    data->nameNPCData = c.text;
    // Called directly, without a step, so the log holds only what this draw wrote.
    data->DrawRivalNames();
    EXPECT_EQ(data->npcNamesRandom.size(), c.drawn) << c.text.value_or("<none>");
    EXPECT_EQ(log.Contains("Not enough elements in the list!"), c.error);
    for (const std::string& name : data->npcNamesRandom) {
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name.front(), ' ');
      EXPECT_NE(name.back(), ' ');
    }
  }
  GameData* data = MakeRegistry();
  data->nameNPCData = "A,B,C,D,E,F,G,H";
  data->DrawRivalNames();
  std::set<std::string> handedOut;
  // A missing name would enter the set as an empty string and a repeated one would shrink it, so
  // equality proves that all eight came out once each, in whatever order.
  for (int i = 0; i < 8; ++i) handedOut.insert(data->GetRandomNameNPC().value_or(""));
  EXPECT_EQ(handedOut, (std::set<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
  EXPECT_FALSE(data->GetRandomNameNPC().has_value());  // a ninth house gets none
}

TEST_F(GameDataTest, LookupsAnswerNoneWithoutARegistry) {
  EXPECT_EQ(GameData::Get(), nullptr);
  EXPECT_EQ(GameData::GetBotDataById("normal_cat"), nullptr);
  EXPECT_EQ(GameData::GetItemDataById("item_baseball"), nullptr);
  EXPECT_EQ(GameData::GetCharacterModelById("item_candy"), nullptr);
  EXPECT_EQ(GameData::GetRandomItemByType(ItemType::Pet, false), nullptr);
  // Both collections start empty, so the missing registry alone explains the null answer.
  std::unordered_set<const Data::BotDataSO*> seen;
  std::deque<const Data::BotDataSO*> recent;
  EXPECT_EQ(GameData::GetRandomBot(0, seen, recent), nullptr);
}

TEST_F(GameDataTest, EvolutionReplacesTheGradeWord) {
  GameData* data = MakeRegistry();
  const auto* normal = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  const auto* golden = Bot("golden_cat", RarityType::Common, ColorType::Golden);
  const auto* diamond = Bot("diamond_cat", RarityType::Common, ColorType::Diamond);
  const auto* rainbow = Bot("rainbow_cat", RarityType::Common, ColorType::Rainbow);
  const auto* plain = Bot("owl", RarityType::Rare, ColorType::Normal);
  const auto* goldenOwl = Bot("goldenowl", RarityType::Rare, ColorType::Golden);
  const auto* twice = Bot("normal_cat_normal", RarityType::Common, ColorType::Normal);
  const auto* lonely = Bot("normal_bee", RarityType::Common, ColorType::Normal);
  data->botDataSOs = {normal, golden, diamond, rainbow, plain, goldenOwl, twice, lonely};
  struct Case {
    const Data::BotDataSO* from;
    const Data::BotDataSO* to;
  } cases[] = {{normal, golden},   {golden, diamond},  {diamond, rainbow},
               {rainbow, nullptr}, {plain, goldenOwl},  // no grade word: the next word goes in front of the whole id
               {twice, nullptr},                        // every "normal" goes: "golden_cat_", which nobody has
               {lonely, nullptr},  {nullptr, nullptr}};
  // Results are compared by pointer, so the lookup must return the very definition in the list.
  // The owl shows the prefix rule: with no grade word in its id, "golden" goes in front and gives
  // "goldenowl".
  for (const Case& c : cases)
    EXPECT_EQ(GameData::GetEvolutionDataById(c.from), c.to) << (c.from ? c.from->GetId() : "<none>");
  EXPECT_EQ(GameData::EvolvedId(*twice), "golden_cat_");
}

TEST_F(GameDataTest, ItemAndModelLookups) {
  GameData* data = MakeRegistry();
  const auto* candy = Item("item_candy", ItemType::Fashion);
  const auto* quokka = Item("item_quokka", ItemType::Fashion);
  const auto* puppy = Item("pet_puppy", ItemType::Pet);
  const auto* hidden = Item("pet_secret", ItemType::Pet, false);
  const auto* dragon = Item("vehicle_dragon", ItemType::Vehicle, false);
  const auto* duplicate = Item("pet_puppy", ItemType::Pet);
  data->itemDataSOs = {candy, quokka, puppy, hidden, dragon, duplicate};
  data->lstModelCharacter = {candy, quokka};
  data->dragonVehicleSO = dragon;
  // Two icons for one bonus type: the later one wins, the opposite of items with equal ids, where
  // the first is kept.
  data->iconBonuses = {{Data::TypeBonus::Speed, {"a"}}, {Data::TypeBonus::Speed, {"b"}}};
  StateTest::LogCapture log;
  // Builds the id index by hand, as no step has run the start; the duplicate id is reported in the
  // log while this runs.
  data->IndexDefinitions();
  EXPECT_TRUE(log.Contains("pet_puppy"));
  EXPECT_EQ(GameData::GetItemDataById("pet_puppy"), puppy);  // the first of two with one id
  EXPECT_EQ(GameData::GetItemDataById(""), nullptr);
  EXPECT_EQ(GameData::GetCharacterModelById("item_quokka"), quokka);
  // An unknown model id falls back to the first model in the list, so null comes back only when
  // that list is empty, as at the end of this test.
  EXPECT_EQ(GameData::GetCharacterModelById("item_nobody"), candy);
  EXPECT_EQ(data->GetIconBonus(Data::TypeBonus::Speed).name, "b");
  EXPECT_TRUE(data->GetIconBonus(Data::TypeBonus::Income).empty());

  // Forty draws give the hidden pet a fair chance to turn up if it were wrongly included. The
  // duplicate may appear, because the random draw does not merge equal ids.
  for (int i = 0; i < 40; ++i) {
    const auto* pet = GameData::GetRandomItemByType(ItemType::Pet, true);
    EXPECT_TRUE(pet == puppy || pet == duplicate);
  }
  EXPECT_EQ(GameData::GetRandomItemByType(ItemType::Vehicle, true), nullptr);  // hidden, not creative
  data->creative_mode = true;
  // The hidden vehicle is drawn only when creative mode is on and the second argument is true; the
  // next check passes false and gets none.
  EXPECT_EQ(GameData::GetRandomItemByType(ItemType::Vehicle, true), dragon);
  EXPECT_EQ(GameData::GetRandomItemByType(ItemType::Vehicle, false), nullptr);
  data->lstModelCharacter.clear();
  EXPECT_EQ(GameData::GetCharacterModelById("item_candy"), nullptr);
}

TEST_F(GameDataTest, SpecialBotsOutsideTheListAnswerNone) {
  GameData* data = MakeRegistry();
  for (int i = 0; i < 6; ++i)
    data->specialBot.push_back(Bot("normal_s" + std::to_string(i), RarityType::Godly, ColorType::Normal));
  for (int i = 0; i < 50; ++i) {
    const auto* first = data->GetRandomSpecialBot(0);
    ASSERT_NE(first, nullptr);
    // The draw covers four places from the given start, so from 0 only indices 0 to 3 may appear
    // although the list has six bots.
    EXPECT_LT(std::find(data->specialBot.begin(), data->specialBot.end(), first) - data->specialBot.begin(), 4);
  }
  bool sawNone = false;
  bool sawBot = false;
  // Indices 4 and 5 hold bots, 6 and 7 lie past the end. Over 200 draws both outcomes are
  // practically certain to appear.
  for (int i = 0; i < 200; ++i) {
    const auto* bot = data->GetRandomSpecialBot(4);  // indices 4..7 of a list of 6
    (bot ? sawBot : sawNone) = true;
  }
  EXPECT_TRUE(sawBot);
  EXPECT_TRUE(sawNone);
  EXPECT_EQ(data->GetRandomSpecialBot(100), nullptr);
  // From -10 the four candidates are -10 to -7, all below the list, so the answer must be null and
  // not a wrapped index.
  EXPECT_EQ(data->GetRandomSpecialBot(-10), nullptr);
}

}  // namespace
