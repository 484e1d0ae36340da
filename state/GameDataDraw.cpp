// GameData: the weighted street-bot draw and its forced-rarity timers.
#include <algorithm>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"

namespace Ombrel {

using Data::BotDataSO;
using Data::ColorType;
using Data::RarityType;

// Relative weights, not percentages. Each bot definition brings its own weight, so two Common bots
// add 900 each and a rarity with more definitions comes up more often.
const std::map<RarityType, int32_t> GameData::baseWeights = {
    {RarityType::Common, 900},    {RarityType::Rare, 400},  {RarityType::Epic, 200},
    {RarityType::Legendary, 100}, {RarityType::Mythic, 50}, {RarityType::Secret, 30},
};

const std::map<ColorType, float> GameData::colorMultipliers = {
    {ColorType::Normal, 1.0f},
    {ColorType::Golden, 0.45f},
    {ColorType::Diamond, 0.12f},
    {ColorType::Rainbow, 0.03f},
};

// Both ends of a bracket are inclusive and the rows adjoin without gaps, so every balance from 0
// up matches exactly one row. A changed limit must be changed in the neighbouring row too.
const GameData::MoneyBracket GameData::moneyBrackets[6] = {
    {0, 999, {1.0f, 0.7f, 0.3f, 0.08f, 0.03f, 0.005f}},
    {1000, 9999, {1.0f, 0.85f, 0.5f, 0.12f, 0.04f, 0.01f}},
    {10000, 99999, {0.95f, 1.0f, 0.9f, 0.3f, 0.1f, 0.03f}},
    {100000, 999999, {0.8f, 0.9f, 1.0f, 0.7f, 0.35f, 0.1f}},
    {1000000, 9999999, {0.65f, 0.85f, 1.3f, 1.1f, 0.7f, 0.3f}},
    {10000000, INT64_MAX, {0.5f, 0.8f, 1.2f, 1.5f, 1.2f, 0.55f}},
};

// Seconds, used both as the first delay and as the interval after each forced spawn. Each rarity
// armed in InitTimeForceSpawn needs an entry here, because at() throws on a missing key.
const std::map<RarityType, float> GameData::timeMultipliers = {
    {RarityType::Legendary, 160.0f},
    {RarityType::Mythic, 240.0f},
    {RarityType::Secret, 360.0f},
};

std::vector<std::pair<RarityType, float>> GameData::nextForcedSpawn;

// Arming at time 10 sets the due times to 170, 250 and 370. Calling it again restarts all three
// timers.
void GameData::InitTimeForceSpawn() {
  float now = Platform::Time::time();
  nextForcedSpawn.clear();
  for (RarityType rarity : {RarityType::Legendary, RarityType::Mythic, RarityType::Secret})
    nextForcedSpawn.emplace_back(rarity, now + timeMultipliers.at(rarity));
}

// Negative once a timer is overdue. 0 is also the answer for a rarity that has no timer or before
// arming.
float GameData::GetRemainingTime(RarityType rarity) {
  for (const auto& [timed, due] : nextForcedSpawn)
    if (timed == rarity) return due - Platform::Time::time();
  return 0.0f;
}

// Gives out at most one rarity per call, in arming order. If all three are due, Legendary comes
// first, Mythic on the next call and Secret on the one after, since the others stay due.
bool GameData::TryGetForcedRarity(RarityType& rarity) {
  float now = Platform::Time::time();
  rarity = RarityType::Common;
  for (auto& [timed, due] : nextForcedSpawn) {
    if (due > now) continue;
    // Counted from now, not from the old due time, so a long wait doesn't build up several forced
    // spawns.
    due = now + timeMultipliers.at(timed);
    rarity = timed;
    return true;
  }
  return false;
}

// The rarity's numeric value is the column, so the enumerators must keep the order of the factors.
// Mythic with 250000 coins reads the fourth row, fifth column: 0.35. A negative balance matches no
// row and gives 1.
float GameData::GetMoneyMultiplier(RarityType rarity, int64_t money) {
  int column = static_cast<int>(rarity);
  if (column < 0 || column >= 6) return 1.0f;
  for (const MoneyBracket& row : moneyBrackets)
    if (row.low <= money && money <= row.high) return row.factors[column];
  return 1.0f;
}

float GameData::GetNoveltyMultiplier(const BotDataSO* bot, const SeenSet& seenSet, const RecentQueue& recentSet) {
  // Tested first, so a bot missing from seenSet gets the bonus whatever the recent queue holds.
  if (!seenSet.contains(bot)) return 2.0f;
  if (std::find(recentSet.begin(), recentSet.end(), bot) != recentSet.end()) return 0.25f;
  return 1.0f;
}

float GameData::GetIncomeMultiplier(int64_t income) {
  if (income < 2000) return 1.0f;
  if (income < 10000) return 1.5f;
  return 2.0f;
}

// The caller owns seenSet and recentSet and must pass the same ones each time for the novelty
// factor to work. They change only when the weighted walk picks a bot.
const BotDataSO* GameData::GetRandomBot(int64_t playerMoney, SeenSet& seenSet, RecentQueue& recentSet) {
  GameData* data = Get();
  if (data == nullptr || data->botDataSOs.empty()) return nullptr;
  if (data->test_merge) return data->botDataSOs.front();

  RarityType forced = RarityType::Common;
  // This re-arms the timer at once, so it must run once per draw and after the early returns
  // above, which leave the timers untouched.
  bool isForced = TryGetForcedRarity(forced);

  // An unseen Golden Epic bot with income 5000, for a player with 50000 coins, weighs 200 x 0.45 x
  // 0.9 x 2 x 1.5 = 243.
  std::vector<std::pair<const BotDataSO*, float>> candidates;
  for (const BotDataSO* bot : data->botDataSOs) {
    if (bot == nullptr || (isForced && bot->rarityType != forced)) continue;
    auto base = baseWeights.find(bot->rarityType);
    auto color = colorMultipliers.find(bot->colorType);
    if (base == baseWeights.end() || color == colorMultipliers.end()) continue;
    // Single precision, multiplied in exactly this order: the odds depend on the rounding.
    float weight = static_cast<float>(base->second);
    weight = weight * color->second;
    weight = weight * GetMoneyMultiplier(bot->rarityType, playerMoney);
    weight = weight * GetNoveltyMultiplier(bot, seenSet, recentSet);
    weight = weight * GetIncomeMultiplier(bot->income);
    if (weight > 0.0f) candidates.emplace_back(bot, weight);
  }
  if (candidates.empty()) return nullptr;

  // Summed in double so that small weights aren't lost in rounding, then narrowed to float for the
  // roll.
  double sum = 0.0;
  for (const auto& candidate : candidates) sum += candidate.second;
  float total = static_cast<float>(sum);
  float roll = total * Platform::Random::value();

  // Weights 900, 400 and 200 total 1500. A roll of 1000 passes 900 and stops at 1300, so the
  // second bot is picked.
  float running = 0.0f;
  for (const auto& [bot, weight] : candidates) {
    running += weight;
    if (roll > running) continue;
    seenSet.insert(bot);
    // Dropping the oldest entry before adding keeps the queue at no more than kRecentQueueSize. A
    // bot can be queued twice and counts as recent until its last entry leaves.
    if (recentSet.size() >= kRecentQueueSize) recentSet.pop_front();
    recentSet.push_back(bot);
    return bot;
  }
  // The running sum is rounded differently from the total, so the roll can end up just above it.
  // The first candidate then stands in, without being recorded as seen or recent.
  return candidates.front().first;
}

}  // namespace Ombrel
