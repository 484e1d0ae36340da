#pragma once
// The save file's MessagePack form of PlayerData: one map of 18 entries in a fixed key order, integers in their
// shortest form, every float as float 32, empty strings and absent collections as nil. Reading starts from bare
// records and applies each known key (a later duplicate wins); unknown keys are skipped whole; integers of any width
// that fit and floats from float 32, float 64 or integers are accepted; any other mismatch fails the whole read
// with Platform::Serial::SerialError.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Serial {
class MsgValue;
}

namespace Ombrel {

class PlayerData;

class SaveFileCodec {
 public:
  static std::vector<uint8_t> Encode(const PlayerData& data);
  // none when the file holds nil
  static std::shared_ptr<PlayerData> Decode(std::span<const uint8_t> bytes);
  static std::shared_ptr<PlayerData> FromValue(const Platform::Serial::MsgValue& value);
};

}  // namespace Ombrel
