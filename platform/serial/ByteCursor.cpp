/*
 * Moves one offset forward through a borrowed byte span. Reads first pass through Require, which
 * hands shortfalls to Fail, so a refused read leaves the offset where it was.
 */
#include "platform/serial/ByteCursor.h"

#include "platform/serial/SerialError.h"

namespace Platform::Serial {

void ByteCursor::Require(std::size_t count, std::string_view what) const {
  // Comparing with the bytes left, not offset_ + count, keeps a huge count from wrapping.
  if (count <= Remaining()) return;
  Fail(offset_, "truncated " + std::string(what) + ": needs " + std::to_string(count) + " bytes, " +
                    std::to_string(Remaining()) + " left");
}

std::uint8_t ByteCursor::ReadU8(std::string_view what) {
  Require(1, what);
  return bytes_[offset_++];
}

std::uint64_t ByteCursor::ReadBigEndian(std::size_t width, std::string_view what) {
  Require(width, what);
  std::uint64_t value = 0;
  // Width must be at most 8, or the leading bytes are shifted out.
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[offset_ + i];
  offset_ += width;
  return value;
}

std::uint64_t ByteCursor::ReadLittleEndian(std::size_t width, std::string_view what) {
  Require(width, what);
  std::uint64_t value = 0;
  // Runs from the last byte down: d0 07 gives 0x07, then 0x07d0 = 2000.
  for (std::size_t i = width; i > 0; --i) value = (value << 8) | bytes_[offset_ + i - 1];
  offset_ += width;
  return value;
}

std::span<const std::uint8_t> ByteCursor::Take(std::size_t count, std::string_view what) {
  Require(count, what);
  auto part = bytes_.subspan(offset_, count);
  offset_ += count;
  return part;
}

void ByteCursor::Fail(std::size_t offset, const std::string& message) const {
  throw SerialError(std::string(format_) + ": at offset " + std::to_string(offset) + ": " + message);
}

}  // namespace Platform::Serial
