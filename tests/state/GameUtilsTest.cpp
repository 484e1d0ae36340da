/*
 * Checks the shared game helpers: money and time texts, merge costs, random ids and picks,
 * knockback, and the registry of unique ids. Text and cost rules are checked with tables of inputs
 * and exact results. Helpers that use randomness run inside an engine and are repeated many times,
 * with checks on ranges and sets instead of single values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "state/GameUtils.h"
#include "state/UniqueID.h"
#include "state/UniqueRandomPicker.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using Ombrel::Utils::GameUtils;
using Platform::Vector3;

namespace {

TEST(GameUtilsTest, CurrencyTextUsesTheIntegerThresholdsAndOneDecimal) {
  // The suffix is picked from the whole number before rounding, so 999999 is still in thousands
  // and 999.999 rounds up to "1000K" instead of "1M". 1050 gives 1.05, shown as 1.1, while 1049
  // gives 1.0 and loses its zero decimal. Negative amounts stay below every threshold and get no
  // suffix.
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {-5000, "-5000"},
      {1000, "1K"},
      {1500, "1.5K"},
      {1050, "1.1K"},
      {1049, "1K"},
      {999999, "1000K"},
      {1000000, "1M"},
      {2500000, "2.5M"},
      {999999999, "1000M"},
      {2500000000, "2.5B"},
      {999999999999, "1000B"},
      {1000000000000, "1T"},
      {INT64_MAX, "9223372T"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtils::ConvertCurrencyToString(c.value), c.text) << c.value;
}

TEST(GameUtilsTest, TimeTextHasTwoDigitFieldsAndHoursFromAnHourOrWhenAsked) {
  // Fractions of a second are cut off, not rounded, so 59.9 shows 59. Two digits are a minimum:
  // 360000 seconds are 100 hours and keep all three.
  struct Case {
    float seconds;
    bool hours;
    const char* text;
  } cases[] = {
      {59.9f, false, "00:59"},      {0.0f, false, "00:00"},    {3599.0f, false, "59:59"},
      {3600.0f, false, "01:00:00"}, {61.0f, true, "00:01:01"}, {360000.0f, false, "100:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtils::FormatTimeSecond(c.seconds, c.hours), c.text) << c.seconds;
}

TEST(GameUtilsTest, MergeCostByGradeTruncatesTheSinglePrecisionProduct) {
  struct Case {
    Data::ColorType color;
    int64_t cost;
    int64_t merge;
  } cases[] = {
      {Data::ColorType::Normal, 1000, 0},
      {Data::ColorType::Golden, 1000, 400},
      {Data::ColorType::Diamond, 1000, 800},
      {Data::ColorType::Rainbow, 1000, 400},
      {Data::ColorType::Golden, 7, 2},               // 14 x 0.2 = 2.8
      {Data::ColorType::Golden, 16777217, 6710886},  // 2 x cost is not exact in single precision
  };
  // Last row traced: 2 x 16777217 = 33554434 rounds to 33554432 as a float, times 0.2 gives
  // 6710886.5, and the cast cuts that to 6710886.
  for (const Case& c : cases) {
    Data::BotDataSO bot;
    bot.colorType = c.color;
    bot.cost = c.cost;
    EXPECT_EQ(GameUtils::CostMergeBotByColor(&bot), c.merge) << c.cost;
  }
  EXPECT_EQ(GameUtils::CostMergeBotByColor(nullptr), 0);
}

TEST(GameUtilsTest, RandomIdsHaveSevenToTenCharactersOverAllSixtyTwo) {
  Platform::Engine engine;
  std::set<size_t> lengths;
  std::set<char> seen;
  // 4000 ids hold at least 28000 characters, about 450 for each of the 62, so a missing one points
  // to the alphabet and not to chance. The upper bound 11 is exclusive, which makes ten the
  // longest.
  for (int i = 0; i < 4000; ++i) {
    std::string id = GameUtils::GenerateUniqueID(7, 11);
    lengths.insert(id.size());
    seen.insert(id.begin(), id.end());
  }
  EXPECT_EQ(lengths, (std::set<size_t>{7, 8, 9, 10}));
  EXPECT_EQ(seen.size(), 62u);
  EXPECT_TRUE(seen.contains('9'));
  for (char c : seen) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST(GameUtilsTest, RandomUniqueElementsNeedEnoughElements) {
  Platform::Engine engine;
  std::vector<int> source{1, 2, 3, 4, 5};
  // Asking for as many as there are forces every element to appear, so a repeated pick would leave
  // a gap in the set.
  std::vector<int> picked = GameUtils::GetRandomUniqueElements(source, 5);
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), std::set<int>(source.begin(), source.end()));
  StateTest::LogCapture log;
  EXPECT_TRUE(GameUtils::GetRandomUniqueElements(source, 6).empty());
  EXPECT_TRUE(log.Contains("Not enough elements in the list!"));
}

TEST(GameUtilsTest, KnockbackPointsAwayWhenPushingAndBackWhenNot) {
  Platform::Engine engine;
  for (int i = 0; i < 50; ++i) {
    Vector3 push = GameUtils::GetKnockbackImpulse({10, 0, 0}, {0, 0, 0}, true, 500.0f);
    EXPECT_NEAR(push.magnitude(), 500.0f, 0.01f);
    EXPECT_FLOAT_EQ(push.y, 0.0f);
    // The direction is turned at random by up to 15 degrees either way, so x is at least 500 x cos
    // 15, about 483; the 0.01 allows for float rounding.
    EXPECT_GE(push.x, 500.0f * std::cos(15.0f * 3.14159265f / 180.0f) - 0.01f);  // within 15 degrees
    Vector3 pull = GameUtils::GetKnockbackImpulse({10, 0, 0}, {0, 0, 0}, false, 500.0f);
    EXPECT_LT(pull.x, 0.0f);
  }
  // Equal positions give no direction to normalise, so the result is zero and not a division by
  // zero.
  EXPECT_EQ(GameUtils::GetKnockbackImpulse({1, 2, 3}, {1, 2, 3}, true, 500.0f), Vector3::zero());
  // Straight above: the horizontal part is zero, so no impulse at all.
  EXPECT_EQ(GameUtils::GetKnockbackImpulse({0, 5, 0}, {0, 0, 0}, true, 500.0f), Vector3::zero());
}

TEST(GameUtilsTest, SmallHelpers) {
  EXPECT_TRUE(GameUtils::IsNullOrEmpty(""));
  // Text made only of white space counts as empty.
  EXPECT_TRUE(GameUtils::IsNullOrEmpty(" \t\n"));
  EXPECT_FALSE(GameUtils::IsNullOrEmpty(" a "));
  EXPECT_TRUE(GameUtils::IsTagGateHouse("Gate"));
  EXPECT_FALSE(GameUtils::IsTagNameBot("bot"));
  EXPECT_EQ(GameUtils::LogString({"a", "b", "c"}), "a - b - c");
  EXPECT_TRUE(GameUtils::IsFirstLoginToday("", "2024-05-01"));
  EXPECT_FALSE(GameUtils::IsFirstLoginToday("2024-05-01", "2024-05-01"));
  EXPECT_FLOAT_EQ(GameUtils::PercentNPCByQuantity(Helper::QualityDevice::Balance), 0.6f);
  EXPECT_FLOAT_EQ(GameUtils::PercentNPCByQuantity(Helper::QualityDevice::None), 0.2f);
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 = 1 and y = 0.5 x 2 = 1.
  EXPECT_EQ(GameUtils::CalculateBezierPoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), Vector3(1, 1, 0));
  EXPECT_EQ(GameUtils::GetColorByColorType(Data::ColorType::Normal), Platform::Color::white());
}

TEST(GameUtilsTest, PickerDealsEveryElementOncePerRoundAndAnswersDefaultForAnEmptyList) {
  Platform::Engine engine;
  std::vector<std::string> list{"a", "b", "c"};
  for (int round = 0; round < 3; ++round) {
    // A multiset keeps repeats, so an element dealt twice in one round fails the comparison. The
    // picker remembers its round between calls under the key, so all calls here must use the same
    // one.
    std::multiset<std::string> dealt;
    for (int i = 0; i < 3; ++i) dealt.insert(Utils::UniqueRandomPicker::GetItem(list, "picker-test"));
    EXPECT_EQ(dealt, (std::multiset<std::string>{"a", "b", "c"}));
  }
  // With nothing to pick, the answer is a default-built element, for strings the empty one.
  EXPECT_EQ(Utils::UniqueRandomPicker::GetItem(std::vector<std::string>{}, "picker-empty"), "");
}

TEST(GameUtilsTest, UniqueIdKeepsTheFirstObjectRegisteredUnderAnId) {
  Platform::Engine engine;
  auto* first = Platform::GameObject::Create("first");
  auto* generated = first->AddComponent<UniqueID>();  // woken at once with no id: a random one
  EXPECT_GE(generated->id.size(), 7u);
  EXPECT_EQ(UniqueID::GetById(generated->id), first);

  auto* a = Platform::GameObject::Create("a");
  // The object is inactive while the component is added, so the id can be set before it wakes. On
  // an active object it would wake at once and register under a random id.
  a->SetActive(false);
  a->AddComponent<UniqueID>()->id = "house-42";
  a->SetActive(true);
  auto* b = Platform::GameObject::Create("b");
  b->SetActive(false);
  b->AddComponent<UniqueID>()->id = "house-42";
  b->SetActive(true);
  // The second object with the same id does not replace the first.
  EXPECT_EQ(UniqueID::GetById("house-42"), a);
  EXPECT_EQ(UniqueID::GetById("nobody"), nullptr);
}

}  // namespace
