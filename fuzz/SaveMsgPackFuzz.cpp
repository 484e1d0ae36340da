// The save file as MessagePack: any bytes decode to a player state or fail with SerialError, and what decodes
// encodes to bytes that decode to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/SavedStateDiff.h"
#include "platform/serial/SerialError.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"

namespace {

[[noreturn]] void FailRoundTrip(const std::string& what) {
  std::fprintf(stderr, "save round trip: %s\n", what.c_str());
  std::abort();
}

// What the game writes is read back by the same codec, so any difference or refusal here is a fault.
void CheckRoundTrip(const Ombrel::PlayerData& player) {
  const auto bytes = Ombrel::SaveFileCodec::Encode(player);
  std::shared_ptr<Ombrel::PlayerData> again;
  try {
    again = Ombrel::SaveFileCodec::Decode(bytes);
  } catch (const Platform::Serial::SerialError& e) {
    FailRoundTrip(std::string("the written bytes do not read: ") + e.what());
  }
  if (!again) FailRoundTrip("the written bytes read as no state");
  const std::string field = Fuzz::SavedStateDiff::First(player, *again);
  if (!field.empty()) FailRoundTrip(field + " reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  std::shared_ptr<Ombrel::PlayerData> player;
  try {
    player = Ombrel::SaveFileCodec::Decode(std::span(data, size));
  } catch (const Platform::Serial::SerialError&) {
    return 0;
  }
  if (player) CheckRoundTrip(*player);
  return 0;
}
