#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "world/SlotController.h"

namespace {

using Ombrel::Building::SlotController;

struct TickCase {
  int64_t income;
  float bonusReward;
  float bonusIncome;
  int64_t tick;
};

// Single-precision products, halves to even, and whole 64-bit results where 32 bits would wrap.
TEST(IncomeRounding, PlayerIncomeTicks) {
  const TickCase cases[] = {
      {3, 1.5f, 0.0f, 4},                          // 4.5 rounds to even
      {5, 1.5f, 0.0f, 8},                          // 7.5 rounds to even
      {3, 1.0f, 0.5f, 5},                          // 3 + round(1.5) = 3 + 2
      {5, 1.0f, 0.5f, 7},                          // 5 + round(2.5) = 5 + 2
      {7, 1.0f, 0.0f, 7},
      {4294967296LL * 3, 1.0f, 0.0f, 12884901888LL},  // above 2^32
      {8589934593LL, 2.0f, 0.0f, 17179869184LL},    // float precision: 8589934593 is 8589934592 as a float
      {std::numeric_limits<int64_t>::max(), 2.0f, 0.0f, std::numeric_limits<int64_t>::max()},  // clamped
  };
  for (const TickCase& c : cases)
    EXPECT_EQ(SlotController::PlayerIncomeTick(c.income, c.bonusReward, c.bonusIncome), c.tick)
        << c.income << " x " << c.bonusReward << " + " << c.bonusIncome;
}

TEST(IncomeRounding, SaleAmounts) {
  const std::pair<int64_t, int64_t> cases[] = {
      {5, 2}, {7, 4}, {3, 2}, {100, 50}, {0, 0},
      {8589934593LL, 4294967296LL},  // a cost above 2^32 sells for its 64-bit half
      {std::numeric_limits<int64_t>::max(), 4611686018427387904LL},
  };
  for (const auto& [cost, amount] : cases) EXPECT_EQ(SlotController::SaleAmount(cost), amount) << cost;
}

}  // namespace
