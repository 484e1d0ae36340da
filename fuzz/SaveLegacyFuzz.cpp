// Old saves: any bytes read as a player state or fail with SerialError, within the reader's memory budget.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzSupport.h"
#include "platform/serial/SerialError.h"
#include "state/LegacySaveReader.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  try {
    auto player = Ombrel::LegacySaveReader::Read(std::span(data, size));
    if (player) Ombrel::SaveFileCodec::Encode(*player);
  } catch (const Platform::Serial::SerialError&) {
  }
  return 0;
}
