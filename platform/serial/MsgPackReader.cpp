/*
 * Turns one MessagePack buffer into a MsgValue tree by recursive descent. Decode builds a
 * short-lived decoder whose cursor is shared by the whole recursion, so each nested value starts
 * where the one before it ended. DecodeValue reads a tag byte and either builds a scalar or hands
 * a length to a str, bin, ext, array or map method. Array and map methods call DecodeValue again
 * one level deeper. A failure throws out of the whole descent, so no partial tree is returned.
 */
#include "platform/serial/MsgPackReader.h"

#include <bit>
#include <string>

#include "platform/serial/ByteCursor.h"

namespace Platform::Serial {

namespace {

class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes, "MessagePack") {}

  MsgValue DecodeWhole() {
    // Checked here so that an empty buffer gets its own message instead of the truncation one from
    // ReadU8.
    if (in_.AtEnd()) in_.Fail(0, "empty buffer, expected a value");
    MsgValue value = DecodeValue(0);
    if (!in_.AtEnd()) {
      in_.Fail(in_.Offset(), std::to_string(in_.Remaining()) + " bytes after the end of the value");
    }
    return value;
  }

 private:
  MsgValue DecodeValue(std::size_t depth) {
    // Taken before the tag is read, so values and length errors point at the tag, not at the
    // payload.
    const std::size_t at = in_.Offset();
    const std::uint8_t tag = in_.ReadU8("value");
    if (tag <= 0x7f) return MsgValue::UInt(tag, at);
    if (tag >= 0xe0) return MsgValue::Int(static_cast<std::int8_t>(tag), at);
    // The upper bounds must be tested in rising order, because 0x85 is also below 0x9f and 0xbf.
    // Here it gives a map of 0x85 & 0x0f = 5 entries, while 0xa3 falls through to a str of 3
    // bytes.
    if (tag <= 0x8f) return DecodeMap(tag & 0x0f, at, depth);
    if (tag <= 0x9f) return DecodeArray(tag & 0x0f, at, depth);
    if (tag <= 0xbf) return DecodeStr(tag & 0x1f, at);
    switch (tag) {
      case 0xc0: return MsgValue::Nil(at);
      case 0xc2: return MsgValue::Bool(false, at);
      case 0xc3: return MsgValue::Bool(true, at);
      case 0xc4: return DecodeBin(Length(1, "bin 8"), at);
      case 0xc5: return DecodeBin(Length(2, "bin 16"), at);
      case 0xc6: return DecodeBin(Length(4, "bin 32"), at);
      case 0xc7: return DecodeExt(Length(1, "ext 8"), at);
      case 0xc8: return DecodeExt(Length(2, "ext 16"), at);
      case 0xc9: return DecodeExt(Length(4, "ext 32"), at);
      case 0xca:
        // The four bytes are the float's bit pattern, so they are reinterpreted; a numeric cast
        // would turn 3f 80 00 00 into 1065353216 instead of 1.0.
        return MsgValue::Float32(std::bit_cast<float>(static_cast<std::uint32_t>(in_.ReadBigEndian(4, "float 32"))),
                                 at);
      case 0xcb: return MsgValue::Float64(std::bit_cast<double>(in_.ReadBigEndian(8, "float 64")), at);
      case 0xcc: return MsgValue::UInt(in_.ReadBigEndian(1, "uint 8"), at);
      case 0xcd: return MsgValue::UInt(in_.ReadBigEndian(2, "uint 16"), at);
      case 0xce: return MsgValue::UInt(in_.ReadBigEndian(4, "uint 32"), at);
      case 0xcf: return MsgValue::UInt(in_.ReadBigEndian(8, "uint 64"), at);
      // The cursor returns unsigned values, so the cast to the wire width restores the sign: ff
      // arrives as 255 and becomes -1. Casting straight to 64 bits would keep 255.
      case 0xd0: return MsgValue::Int(static_cast<std::int8_t>(in_.ReadBigEndian(1, "int 8")), at);
      case 0xd1: return MsgValue::Int(static_cast<std::int16_t>(in_.ReadBigEndian(2, "int 16")), at);
      case 0xd2: return MsgValue::Int(static_cast<std::int32_t>(in_.ReadBigEndian(4, "int 32")), at);
      case 0xd3: return MsgValue::Int(static_cast<std::int64_t>(in_.ReadBigEndian(8, "int 64")), at);
      case 0xd4: return DecodeExt(1, at);
      case 0xd5: return DecodeExt(2, at);
      case 0xd6: return DecodeExt(4, at);
      case 0xd7: return DecodeExt(8, at);
      case 0xd8: return DecodeExt(16, at);
      case 0xd9: return DecodeStr(Length(1, "str 8"), at);
      case 0xda: return DecodeStr(Length(2, "str 16"), at);
      case 0xdb: return DecodeStr(Length(4, "str 32"), at);
      case 0xdc: return DecodeArray(Length(2, "array 16"), at, depth);
      case 0xdd: return DecodeArray(Length(4, "array 32"), at, depth);
      case 0xde: return DecodeMap(Length(2, "map 16"), at, depth);
      case 0xdf: return DecodeMap(Length(4, "map 32"), at, depth);
      default: in_.Fail(at, "byte 0xc1 is never used in MessagePack");
    }
  }

  // Moves the cursor past the length field, so the checks that follow compare with payload bytes
  // only. For d9 05 61 62 the length is 5 with 2 bytes left, and DecodeStr refuses it.
  std::size_t Length(std::size_t width, const char* what) {
    return static_cast<std::size_t>(in_.ReadBigEndian(width, std::string(what) + " length"));
  }

  // A declared size larger than what is left can never be satisfied: fail before touching the bytes.
  void CheckDeclared(std::size_t needed, std::size_t at, const char* what, std::size_t count) const {
    if (needed <= in_.Remaining()) return;
    in_.Fail(at, std::string(what) + " declares " + std::to_string(count) + ", " + std::to_string(in_.Remaining()) +
                     " bytes left");
  }

  // The outermost value has depth 0, so containers are accepted at depths 0 to 63. A scalar inside
  // the deepest one is still fine, as scalars skip this check.
  void CheckDepth(std::size_t depth, std::size_t at) const {
    if (depth < MsgPackReader::kMaxDepth) return;
    in_.Fail(at, "containers nested deeper than " + std::to_string(MsgPackReader::kMaxDepth));
  }

  MsgValue DecodeStr(std::size_t size, std::size_t at) {
    CheckDeclared(size, at, "str", size);
    const auto body = in_.Take(size, "str");
    return MsgValue::Str(std::string(body.begin(), body.end()), at);
  }

  MsgValue DecodeBin(std::size_t size, std::size_t at) {
    CheckDeclared(size, at, "bin", size);
    const auto body = in_.Take(size, "bin");
    return MsgValue::Bin(std::vector<std::uint8_t>(body.begin(), body.end()), at);
  }

  MsgValue DecodeExt(std::size_t size, std::size_t at) {
    // The extra byte is the type, which the declared size does not count: a size of 3 needs 4
    // bytes left.
    CheckDeclared(size + 1, at, "ext", size);
    MsgValue::Ext ext;
    ext.type = static_cast<std::int8_t>(in_.ReadU8("ext type"));
    const auto body = in_.Take(size, "ext");
    ext.data.assign(body.begin(), body.end());
    return MsgValue::MakeExt(std::move(ext), at);
  }

  // Each element takes at least one byte, so a count above the bytes left is refused up front.
  MsgValue DecodeArray(std::size_t count, std::size_t at, std::size_t depth) {
    CheckDeclared(count, at, "array", count);
    CheckDepth(depth, at);
    MsgValue::Array items;
    // Grows without a reserve, since count is only a claim until the elements decode and one
    // MsgValue takes far more than the single byte checked for.
    for (std::size_t i = 0; i < count; ++i) items.push_back(DecodeValue(depth + 1));
    return MsgValue::MakeArray(std::move(items), at);
  }

  MsgValue DecodeMap(std::size_t count, std::size_t at, std::size_t depth) {
    // An entry needs at least two bytes, one each for key and value, so 5 bytes left allow 2
    // entries. Halving the remainder avoids doubling count, which could overflow.
    if (count > in_.Remaining() / 2) {
      in_.Fail(
          at, "map declares " + std::to_string(count) + " entries, " + std::to_string(in_.Remaining()) + " bytes left");
    }
    CheckDepth(depth, at);
    MsgValue::Map entries;
    for (std::size_t i = 0; i < count; ++i) {
      // Two statements fix the order, key first. As arguments of one call they could be evaluated
      // either way round and swap key and value.
      MsgValue key = DecodeValue(depth + 1);
      MsgValue value = DecodeValue(depth + 1);
      entries.emplace_back(std::move(key), std::move(value));
    }
    return MsgValue::MakeMap(std::move(entries), at);
  }

  ByteCursor in_;
};

}  // namespace

MsgValue MsgPackReader::Decode(std::span<const std::uint8_t> bytes) { return Decoder(bytes).DecodeWhole(); }

}  // namespace Platform::Serial
