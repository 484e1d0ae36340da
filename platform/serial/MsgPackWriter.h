#pragma once
// Builds one MessagePack buffer in the exact form the save file uses, value by value, in call order:
// - integers in their shortest form: positive fixint, uint 8/16/32/64 for other non-negative values, negative fixint
//   or int 8/16/32/64 for negative ones (2000 -> cd 07 d0, -5 -> fb);
// - floats always as float 32, integral ones too (1.0f -> ca 3f 80 00 00);
// - strings in the str family (fixstr, str 8/16/32), never bin; map and array headers in the shortest form for their
//   count (18 entries -> de 00 12);
// - nil for an absent string or collection (WriteNil, WriteOptionalString).
// The writer does not check structure: a map header of n entries must be followed by exactly 2n values (key, value)
// and an array header of n by n values; that is the caller's job. A string or collection longer than 2^32-1 throws
// SerialError. Bytes() grows with every call; TakeBytes() hands the buffer over and leaves the writer empty.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Serial {

class MsgPackWriter {
 public:
  void WriteNil();
  void WriteBool(bool value);
  void WriteInt(std::int64_t value);
  void WriteUInt(std::uint64_t value);
  void WriteFloat(float value);
  void WriteString(std::string_view value);
  // nil when there is no string, the string otherwise.
  void WriteOptionalString(const std::optional<std::string>& value);
  void WriteArrayHeader(std::size_t count);
  void WriteMapHeader(std::size_t count);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes();

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Platform::Serial
