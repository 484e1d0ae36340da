/*
 * Appends MessagePack values to one growing byte vector. Nil, bool and float bytes are pushed
 * directly, while integers, strings and headers go through a msgpack-c packer that writes into the
 * same vector by way of VectorStream, so both routes keep call order. Lengths pass CheckedCount
 * before packing starts, so a refused one leaves the buffer unchanged.
 */
#include "platform/serial/MsgPackWriter.h"

#include <bit>
#include <limits>
#include <msgpack.hpp>
#include <utility>

#include "platform/serial/SerialError.h"

namespace Platform::Serial {

namespace {

// The packer's output stream: appends to the writer's buffer.
struct VectorStream {
  std::vector<std::uint8_t>* out;
  void write(const char* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  }
};

// The wire format holds lengths in at most 32 bits; without the check, a count of 4294967296 would
// be cast to 0.
std::uint32_t CheckedCount(std::size_t count, const char* what) {
  if (count > std::numeric_limits<std::uint32_t>::max()) {
    throw SerialError("MessagePack: " + std::string(what) + " of " + std::to_string(count) +
                      " exceeds the format's limit of 4294967295");
  }
  return static_cast<std::uint32_t>(count);
}

}  // namespace

void MsgPackWriter::WriteNil() { bytes_.push_back(0xc0); }

void MsgPackWriter::WriteBool(bool value) { bytes_.push_back(value ? 0xc3 : 0xc2); }

void MsgPackWriter::WriteInt(std::int64_t value) {
  VectorStream stream{&bytes_};
  msgpack::packer<VectorStream>(stream).pack_int64(value);
}

void MsgPackWriter::WriteUInt(std::uint64_t value) {
  VectorStream stream{&bytes_};
  msgpack::packer<VectorStream>(stream).pack_uint64(value);
}

// Written by hand: the packer turns integral floats into integers, and the file wants float 32 always.
void MsgPackWriter::WriteFloat(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  bytes_.push_back(0xca);
  // Sends the highest byte first, as the format requires: -2.5f has the bits c0200000 and is
  // written as ca c0 20 00 00. The shift is signed so that the loop can end at -8.
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void MsgPackWriter::WriteString(std::string_view value) {
  const auto size = CheckedCount(value.size(), "str");
  VectorStream stream{&bytes_};
  msgpack::packer<VectorStream>(stream).pack_str(size).pack_str_body(value.data(), size);
}

void MsgPackWriter::WriteOptionalString(const std::optional<std::string>& value) {
  // Only an absent string becomes nil; an empty one is still written as a str of length 0.
  if (!value) {
    WriteNil();
    return;
  }
  WriteString(*value);
}

void MsgPackWriter::WriteArrayHeader(std::size_t count) {
  VectorStream stream{&bytes_};
  msgpack::packer<VectorStream>(stream).pack_array(CheckedCount(count, "array"));
}

void MsgPackWriter::WriteMapHeader(std::size_t count) {
  VectorStream stream{&bytes_};
  msgpack::packer<VectorStream>(stream).pack_map(CheckedCount(count, "map"));
}

// Leaves a fresh empty vector behind, so the next write starts a new buffer.
std::vector<std::uint8_t> MsgPackWriter::TakeBytes() { return std::exchange(bytes_, {}); }

}  // namespace Platform::Serial
