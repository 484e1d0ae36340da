// Old saves: any bytes read as a player state or fail with SerialError, and reading never holds more heap than the
// reader's own budget for that input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fuzz/AllocationMeter.h"
#include "fuzz/FuzzSupport.h"
#include "platform/serial/SerialError.h"
#include "state/LegacySaveReader.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"

namespace {

std::shared_ptr<Ombrel::PlayerData> ReadWithinBudget(std::span<const uint8_t> bytes) {
  using Ombrel::LegacySaveReader;
  const std::size_t budget = std::max(LegacySaveReader::kMinBudget, LegacySaveReader::kBudgetFactor * bytes.size());
  std::shared_ptr<Ombrel::PlayerData> player;
  std::size_t peak = 0;
  {
    Fuzz::AllocationMeter meter;
    try {
      player = LegacySaveReader::Read(bytes);
    } catch (const Platform::Serial::SerialError&) {
    }
    peak = meter.Peak();
  }
  if (peak > budget) {
    std::fprintf(stderr, "old save reader held %zu bytes of heap for %zu bytes of input, budget %zu\n", peak,
                 bytes.size(), budget);
    std::abort();
  }
  return player;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  auto player = ReadWithinBudget(std::span(data, size));
  if (player) Ombrel::SaveFileCodec::Encode(*player);
  return 0;
}
