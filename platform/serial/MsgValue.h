#pragma once
// One decoded MessagePack value and everything below it, as a small tree that owns its data.
// - Integers keep their value, not their wire width: every int/uint form lands in Kind::Int. AsInt<T>() (AsInt32,
//   AsInt64 ...) returns it when it fits T and throws otherwise, so a field accepts any width that fits.
// - AsFloat()/AsDouble() accept float 32, float 64 and integers; float 64 narrows to float as a cast does.
// - Maps keep their entries in file order, duplicates included; FindLast(key) returns the last entry whose key is a
//   str equal to `key` byte for byte, which is how a later duplicate wins. Entries with other keys are never looked
//   at, so an unknown key is skipped whole whatever it holds.
// - Every other accessor throws SerialError when the kind differs ("MessagePack: at offset 17: expected str, found
//   int"), so one wrong type fails the whole read at the edge that catches it.
// Offset() is where the value started in the decoded buffer (0 for values built in code).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Serial {

class MsgValue {
 public:
  enum class Kind : std::uint8_t { Nil, Bool, Int, Float32, Float64, Str, Bin, Ext, Array, Map };
  struct Ext {
    std::int8_t type = 0;
    std::vector<std::uint8_t> data;
  };
  using Array = std::vector<MsgValue>;
  using Map = std::vector<std::pair<MsgValue, MsgValue>>;

  MsgValue() = default;  // nil
  static MsgValue Nil(std::size_t offset = 0);
  static MsgValue Bool(bool value, std::size_t offset = 0);
  static MsgValue Int(std::int64_t value, std::size_t offset = 0);
  static MsgValue UInt(std::uint64_t value, std::size_t offset = 0);
  static MsgValue Float32(float value, std::size_t offset = 0);
  static MsgValue Float64(double value, std::size_t offset = 0);
  static MsgValue Str(std::string value, std::size_t offset = 0);
  static MsgValue Bin(std::vector<std::uint8_t> value, std::size_t offset = 0);
  static MsgValue MakeExt(Ext value, std::size_t offset = 0);
  static MsgValue MakeArray(Array value, std::size_t offset = 0);
  static MsgValue MakeMap(Map value, std::size_t offset = 0);

  Kind GetKind() const;
  static const char* KindName(Kind kind);
  std::size_t Offset() const { return offset_; }
  bool IsNil() const { return GetKind() == Kind::Nil; }

  bool AsBool() const;
  template <typename T>
  T AsInt() const;
  std::int32_t AsInt32() const { return AsInt<std::int32_t>(); }
  std::int64_t AsInt64() const { return AsInt<std::int64_t>(); }
  std::uint64_t AsUInt64() const { return AsInt<std::uint64_t>(); }
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  // No string for nil, the string for str; anything else throws.
  std::optional<std::string> AsOptionalString() const;
  const Array& AsArray() const;
  const Map& AsMap() const;
  // Throws unless this is a map; nullptr when no entry has that str key.
  const MsgValue* FindLast(std::string_view key) const;

 private:
  // Negative integers are held signed, all others unsigned, so each value has one representation.
  using Data = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string,
                            std::vector<std::uint8_t>, Ext, Array, Map>;
  MsgValue(Data data, std::size_t offset) : data_(std::move(data)), offset_(offset) {}
  [[noreturn]] void FailKind(const char* expected) const;
  [[noreturn]] void FailRange(const char* target) const;
  std::string IntText() const;

  Data data_;
  std::size_t offset_ = 0;
};

template <typename T>
T MsgValue::AsInt() const {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  static constexpr const char* kNames[2][4] = {{"uint8", "uint16", "uint32", "uint64"},
                                                {"int8", "int16", "int32", "int64"}};
  const char* target = kNames[std::is_signed_v<T>][std::countr_zero(sizeof(T))];
  if (const auto* negative = std::get_if<std::int64_t>(&data_)) {
    if constexpr (std::is_unsigned_v<T>) {
      FailRange(target);
    } else {
      if (*negative < static_cast<std::int64_t>(std::numeric_limits<T>::min())) FailRange(target);
      return static_cast<T>(*negative);
    }
  }
  const auto* positive = std::get_if<std::uint64_t>(&data_);
  if (!positive) FailKind(target);
  if (*positive > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) FailRange(target);
  return static_cast<T>(*positive);
}

}  // namespace Platform::Serial
