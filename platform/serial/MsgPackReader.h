#pragma once
// Decodes a buffer that holds exactly one MessagePack value into a MsgValue tree, or throws SerialError.
// Safe on any input:
// - every declared length (str, bin, ext, array, map) is checked against the bytes left before anything is read
//   or allocated, and containers grow only with elements actually decoded, so memory stays proportional to the
//   input whatever the headers claim;
// - containers nest at most kMaxDepth deep;
// - the reserved byte 0xc1 and a truncated value fail;
// - bytes after the value fail too: the buffer is one value, not a stream (a file in another format that happens
//   to start with a valid value is not taken for a MessagePack one).
// Strings are kept as the bytes they were, without UTF-8 checking.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/serial/MsgValue.h"

namespace Platform::Serial {

class MsgPackReader {
 public:
  static constexpr std::size_t kMaxDepth = 64;

  static MsgValue Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Platform::Serial
