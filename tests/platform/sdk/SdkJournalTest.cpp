/*
 * Writes far more records to each SDK journal than it may keep, then checks that its size stayed
 * bounded and its newest record is last. The services differ in their calls, so each table row
 * wraps them in functions for recording, counting and reading the last entry, and one loop handles
 * all rows. The journals are static, so they are cleared before the run and again after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/attribution/AttributionService.h"
#include "platform/sdk/consent/ConsentInformation.h"

namespace SdkTest {

using namespace Platform::Sdk;

// A day-long run records hundreds of thousands of SDK calls; each journal keeps only the latest, in order.
TEST(SdkJournalTest, EveryJournalKeepsTheLatestRecordsOnly) {
  // record gets the running number, which most rows put into the entry so that the last one can be
  // told from the others.
  struct Row {
    const char* journal;
    std::function<void(int)> record;
    std::function<size_t()> size;
    std::function<std::string()> last;
    // Ends in 4999 where the entry is numbered, as the loop counts from 0 to 4999. The consent row
    // ignores the number, and each of its resets leaves the same "reset" line.
    std::string expectedLast;
  };
  const std::vector<Row> table{
      {"ad network", [](int i) { AdNetwork::Record("load banner " + std::to_string(i)); },
       [] { return AdNetwork::journal().size(); }, [] { return AdNetwork::journal().back(); }, "load banner 4999"},
      {"analytics", [](int i) { AnalyticsService::LogEvent("e" + std::to_string(i), {}); },
       [] { return AnalyticsService::events().size(); }, [] { return AnalyticsService::events().back().name; },
       "e4999"},
      {"attribution revenues",
       [](int i) { AttributionService::LogAdRevenue({"net", MediationNetwork::Custom, "USD", double(i)}, {}); },
       [] { return AttributionService::revenues().size(); },
       [] { return std::to_string(int(AttributionService::revenues().back().data.eventRevenue)); }, "4999"},
      {"attribution calls", [](int i) { AttributionService::Log("onAdRevenue", std::to_string(i)); },
       [] { return AttributionService::journal().size(); }, [] { return AttributionService::journal().back(); },
       "onAdRevenue 4999"},
      {"consent", [](int) { ConsentInformation::Reset(); }, [] { return ConsentInformation::journal().size(); },
       [] { return ConsentInformation::journal().back(); }, "reset"},
  };
  constexpr int kRecords = 5000;
  // Keeps thousands of info lines out of the test output; it is switched back below because the
  // setting outlives this test.
  Platform::Log::SetQuietInfo(true);
  AdNetwork::Reset();
  AnalyticsService::Reset();
  AttributionService::Reset();
  ConsentInformation::ClearJournal();
  for (const Row& row : table) {
    for (int i = 0; i < kRecords; ++i) row.record(i);
    EXPECT_GT(row.size(), 0u) << row.journal;
    // Checks that old entries were dropped without fixing the exact limit: anything from 1 to 2499
    // passes.
    EXPECT_LT(row.size(), size_t{kRecords / 2}) << row.journal;
    EXPECT_EQ(row.last(), row.expectedLast) << row.journal;
  }
  Platform::Log::SetQuietInfo(false);
  AdNetwork::Reset();
  AnalyticsService::Reset();
  AttributionService::Reset();
  ConsentInformation::ClearJournal();
}

}  // namespace SdkTest
