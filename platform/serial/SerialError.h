#pragma once
// The one failure the serial layer reports. Every reader and writer here throws it with a message that names the
// format, the byte offset and what was expected there, e.g.
//   "MessagePack: at offset 12: str 32 declares 4294967295 bytes, 3 left".
// Nothing in this folder logs or swallows it: the caller decides (the save code logs it and falls back).
#include <stdexcept>
#include <string>

namespace Platform::Serial {

class SerialError : public std::runtime_error {
 public:
  explicit SerialError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Serial
