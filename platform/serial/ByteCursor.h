#pragma once
// A bounded read position over a byte buffer that the decoders share. Every read checks the bytes left first and
// throws SerialError("<format>: at offset N: ...") instead of reading past the end; nothing is ever allocated from a
// length before that length has been checked against what is left. The buffer must outlive the cursor.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Serial {

class ByteCursor {
 public:
  ByteCursor(std::span<const std::uint8_t> bytes, std::string_view format) : bytes_(bytes), format_(format) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  std::size_t Size() const { return bytes_.size(); }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  // Throws unless `count` more bytes exist; `what` names the thing being read for the message.
  void Require(std::size_t count, std::string_view what) const;
  std::uint8_t ReadU8(std::string_view what);
  std::uint64_t ReadBigEndian(std::size_t width, std::string_view what);
  std::uint64_t ReadLittleEndian(std::size_t width, std::string_view what);
  std::span<const std::uint8_t> Take(std::size_t count, std::string_view what);

  [[noreturn]] void Fail(std::size_t offset, const std::string& message) const;

 private:
  std::span<const std::uint8_t> bytes_;
  std::string_view format_;
  std::size_t offset_ = 0;
};

}  // namespace Platform::Serial
