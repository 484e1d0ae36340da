/*
 * Checks how GameData picks the next street bot: the factors behind a bot's weight, the walk that
 * turns a random roll into a bot, the memory of seen and recent bots, and the timers that force a
 * rare one. Each test fills the list on a GameData component and then calls the static draw, which
 * reads that list. The seen set and the recent queue belong to the test and are passed into each
 * draw, which may change them. Time and the random generator are set by hand, so the exact results
 * can be stated.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using Data::ColorType;
using Data::RarityType;

namespace {

// Seeds whose first Random::value() is exactly 1 and exactly 0.
constexpr uint64_t kSeedValueOne = 40838795;
constexpr uint64_t kSeedValueZero = 56816690;

class StreetBotDrawTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    // The base SetUp has to run first; only then is the component created whose list the static
    // calls use.
    data = Platform::GameObject::Create("GameData")->AddComponent<GameData>();
  }
  void SetNow(double seconds) { Platform::Time::state().time = seconds; }
  // With the default money of -1, the money factor leaves the weights worked out in the roll test
  // unchanged.
  const Data::BotDataSO* Draw(int64_t money = -1) { return GameData::GetRandomBot(money, seen, recent); }
  void SeedNextValue(uint64_t seed, float expected) {
    Platform::Random::InitState(seed);
    ASSERT_EQ(Platform::Random::value(), expected) << "the engine's generator changed; find a new seed";
    // The check above used up the value, so the generator is seeded again and the draw gets the
    // same one.
    Platform::Random::InitState(seed);
  }

  GameData* data = nullptr;
  // GoogleTest builds a new fixture for each test, so both memories start empty.
  GameData::SeenSet seen;
  GameData::RecentQueue recent;
};

TEST_F(StreetBotDrawTest, FactorsByMoneyIncomeAndNovelty) {
  struct MoneyCase {
    RarityType rarity;
    int64_t money;
    float factor;
  } money[] = {{RarityType::Rare, 999, 0.7f},      {RarityType::Rare, 1000, 0.85f},
               {RarityType::Secret, -1, 1.0f},     {RarityType::Epic, 0, 0.3f},
               {RarityType::Epic, 1000000, 1.3f},  {RarityType::Mythic, INT64_MAX, 1.2f},
               {RarityType::Common, 99999, 0.95f}, {RarityType::Godly, 5000, 1.0f}};
  // The pairs sit on the edges of the steps: for Rare, 999 still gives 0.7 and 1000 already gives
  // 0.85.
  for (const MoneyCase& c : money)
    EXPECT_FLOAT_EQ(GameData::GetMoneyMultiplier(c.rarity, c.money), c.factor) << c.money;

  struct IncomeCase {
    int64_t income;
    float factor;
  } incomes[] = {{-5, 1.0f}, {1999, 1.0f}, {2000, 1.5f}, {9999, 1.5f}, {10000, 2.0f}};
  // A bracket includes its lower bound: 1999 gives 1, 2000 gives 1.5. A negative income falls into
  // the lowest one.
  for (const IncomeCase& c : incomes) EXPECT_FLOAT_EQ(GameData::GetIncomeMultiplier(c.income), c.factor) << c.income;

  const auto* bot = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  EXPECT_FLOAT_EQ(GameData::GetNoveltyMultiplier(bot, seen, recent), 2.0f);
  seen.insert(bot);
  EXPECT_FLOAT_EQ(GameData::GetNoveltyMultiplier(bot, seen, recent), 1.0f);
  // The bot is now in both collections, and the recent one wins: 0.25 instead of 1.
  recent.push_back(bot);
  EXPECT_FLOAT_EQ(GameData::GetNoveltyMultiplier(bot, seen, recent), 0.25f);
}

TEST_F(StreetBotDrawTest, TheRollPicksTheFirstCandidateWhoseRunningSumReachesIt) {
  const auto* common = Bot("normal_cat", RarityType::Common, ColorType::Normal);  // 900 x 2 = 1800
  const auto* rare = Bot("normal_frog", RarityType::Rare, ColorType::Normal);     // 400 x 2 = 800
  data->botDataSOs = {common, rare};

  // The running sum is 1800 after the common bot, short of 2600, and 2600 after the rare one.
  SeedNextValue(kSeedValueOne, 1.0f);  // roll = total = 2600: reached exactly at the last candidate
  EXPECT_EQ(Draw(), rare);
  SeedNextValue(kSeedValueZero, 0.0f);
  // A roll of 0 is reached by the first positive weight. The rare bot's weight has dropped since
  // its draw, but that cannot matter here.
  EXPECT_EQ(Draw(), common);
  EXPECT_EQ(seen, (GameData::SeenSet{common, rare}));
  // The queue keeps the order of the draws, oldest in front.
  EXPECT_EQ(recent, (GameData::RecentQueue{rare, common}));
}

TEST_F(StreetBotDrawTest, ARollPastTheSingleSumGivesTheFirstCandidateAndRecordsNothing) {
  // The total is summed in double precision and rounded once; the walk adds in single precision and stays
  // below it here, so a roll of exactly 1 matches no candidate.
  const auto* common = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  const auto* secretA = Bot("diamond_a", RarityType::Secret, ColorType::Diamond);
  const auto* secretB = Bot("diamond_b", RarityType::Secret, ColorType::Diamond);
  data->botDataSOs = {common, secretA, secretB};
  SeedNextValue(kSeedValueOne, 1.0f);
  // With no match the walk falls back to the front of the list, and as nothing is recorded, that
  // bot keeps its novelty bonus.
  EXPECT_EQ(Draw(), common);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(recent.empty());
}

TEST_F(StreetBotDrawTest, TheRecentQueueDropsItsOldestAtTwentyOne) {
  const auto* only = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  data->botDataSOs = {only};
  // These bots are only in the queue, not in the drawable list, so the single candidate is the
  // sure result.
  for (int i = 0; i < 21; ++i)
    recent.push_back(Bot("normal_old" + std::to_string(i), RarityType::Common, ColorType::Normal));
  const auto* oldest = recent.front();
  EXPECT_EQ(Draw(), only);
  // 21 entries plus the drawn bot make 22; the front one goes and 21 remain.
  EXPECT_EQ(recent.size(), 21u);
  EXPECT_EQ(std::find(recent.begin(), recent.end(), oldest), recent.end());
  EXPECT_EQ(recent.back(), only);
  EXPECT_TRUE(seen.contains(only));
}

TEST_F(StreetBotDrawTest, ForcedRaritiesAreServedLegendaryMythicSecretOnePerDraw) {
  const auto* common = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  const auto* legendary = Bot("normal_tiger", RarityType::Legendary, ColorType::Normal);
  const auto* mythic = Bot("normal_dragon", RarityType::Mythic, ColorType::Normal);
  const auto* secret = Bot("normal_phoenix", RarityType::Secret, ColorType::Normal);
  data->botDataSOs = {common, legendary, mythic, secret};

  // Needs no starting value: a call that returns false sets it to Common, as the last line of this
  // test checks.
  RarityType forced;
  EXPECT_FALSE(GameData::TryGetForcedRarity(forced));  // not armed yet
  EXPECT_EQ(GameData::GetRemainingTime(RarityType::Legendary), 0.0f);

  SetNow(10.0);
  GameData::InitTimeForceSpawn();
  // Arming at 10 makes Legendary due at 170 and Secret at 370, hence 160 and 360 seconds left.
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Legendary), 160.0f);
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Secret), 360.0f);
  // Common has no timer, so it reads 0 even after arming.
  EXPECT_EQ(GameData::GetRemainingTime(RarityType::Common), 0.0f);

  SetNow(1000.0);  // all three overdue
  // Mythic was due at 10 + 240 = 250, which is 750 seconds ago. An overdue timer goes negative and
  // is not held at 0.
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Mythic), -750.0f);
  EXPECT_EQ(Draw(), legendary);
  SetNow(1001.0);
  EXPECT_EQ(Draw(), mythic);
  SetNow(1002.0);
  EXPECT_EQ(Draw(), secret);
  // Each re-armed from the time of its own draw.
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Legendary), 160.0f - 2.0f);
  // Drawn at 1001, Mythic is next due at 1241, which leaves 239 seconds at 1002.
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Mythic), 240.0f - 1.0f);
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Secret), 360.0f);
  EXPECT_FALSE(GameData::TryGetForcedRarity(forced));
  EXPECT_EQ(forced, RarityType::Common);
}

TEST_F(StreetBotDrawTest, AForcedRarityWithoutBotsGivesNoneAndIsStillRearmed) {
  data->botDataSOs = {Bot("normal_cat", RarityType::Common, ColorType::Normal)};
  SetNow(0.0);
  GameData::InitTimeForceSpawn();
  SetNow(200.0);
  // Only Legendary, due at 160, has come up by 200. The forced draw does not fall back to the
  // common bot, though one is listed.
  EXPECT_EQ(Draw(), nullptr);
  // The timer restarts at 200 despite the empty result; otherwise each later draw would be forced
  // and come back empty too.
  EXPECT_FLOAT_EQ(GameData::GetRemainingTime(RarityType::Legendary), 160.0f);
  EXPECT_NE(Draw(), nullptr);  // Mythic and Secret are not due yet
}

TEST_F(StreetBotDrawTest, GodlyIsNeverDrawn) {
  const auto* godly = Bot("normal_kraken", RarityType::Godly, ColorType::Normal);
  data->botDataSOs = {godly};
  EXPECT_EQ(Draw(), nullptr);
  // Godly stands at both ends, so a roll at either extreme would land on it if it carried any
  // weight.
  data->botDataSOs = {godly, Bot("normal_cat", RarityType::Common, ColorType::Normal), godly};
  for (int i = 0; i < 100; ++i) EXPECT_NE(Draw(), godly);
}

TEST_F(StreetBotDrawTest, TestMergeAlwaysGivesTheFirstAndTouchesNothing) {
  const auto* first = Bot("normal_cat", RarityType::Common, ColorType::Normal);
  data->botDataSOs = {first, Bot("normal_tiger", RarityType::Legendary, ColorType::Normal)};
  data->test_merge = true;
  SetNow(0.0);
  GameData::InitTimeForceSpawn();
  // Legendary, Mythic and Secret were due at 160, 240 and 360, so a normal draw would now be a
  // forced one.
  SetNow(500.0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Draw(), first);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(recent.empty());
  EXPECT_LT(GameData::GetRemainingTime(RarityType::Legendary), 0.0f);  // still due: no draw consumed it
}

// With no bots listed, the draw returns null, which callers have to expect.
TEST_F(StreetBotDrawTest, AnEmptyListGivesNone) { EXPECT_EQ(Draw(), nullptr); }

}  // namespace
