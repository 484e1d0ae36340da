/*
 * Builds and reads the nodes of a decoded MessagePack tree. The factories store a value in a
 * variant along with its offset, and the accessors look for the alternative they need, returning
 * it or throwing with that offset. Container and string accessors return references into the node,
 * so these last only as long as the node does and is not changed.
 */
#include "platform/serial/MsgValue.h"

#include "platform/serial/SerialError.h"

namespace Platform::Serial {

MsgValue MsgValue::Nil(std::size_t offset) { return MsgValue(std::monostate{}, offset); }
MsgValue MsgValue::Bool(bool value, std::size_t offset) { return MsgValue(value, offset); }
MsgValue MsgValue::Int(std::int64_t value, std::size_t offset) {
  // Moves non-negative values to the unsigned alternative, so 5 is stored alike whether it came
  // from a signed or an unsigned form. AsInt relies on this: it checks signed values only against
  // the lower limit of the target type.
  if (value >= 0) return MsgValue(static_cast<std::uint64_t>(value), offset);
  return MsgValue(value, offset);
}
MsgValue MsgValue::UInt(std::uint64_t value, std::size_t offset) { return MsgValue(value, offset); }
MsgValue MsgValue::Float32(float value, std::size_t offset) { return MsgValue(value, offset); }
MsgValue MsgValue::Float64(double value, std::size_t offset) { return MsgValue(value, offset); }
MsgValue MsgValue::Str(std::string value, std::size_t offset) { return MsgValue(std::move(value), offset); }
MsgValue MsgValue::Bin(std::vector<std::uint8_t> value, std::size_t offset) {
  return MsgValue(std::move(value), offset);
}
MsgValue MsgValue::MakeExt(Ext value, std::size_t offset) { return MsgValue(std::move(value), offset); }
MsgValue MsgValue::MakeArray(Array value, std::size_t offset) { return MsgValue(std::move(value), offset); }
MsgValue MsgValue::MakeMap(Map value, std::size_t offset) { return MsgValue(std::move(value), offset); }

MsgValue::Kind MsgValue::GetKind() const {
  // The numbers are positions in the Data variant, so a change in the order of its alternatives
  // must be repeated here. Indexes 2 and 3 are the signed and unsigned halves of one kind.
  switch (data_.index()) {
    case 0: return Kind::Nil;
    case 1: return Kind::Bool;
    case 2:
    case 3: return Kind::Int;
    case 4: return Kind::Float32;
    case 5: return Kind::Float64;
    case 6: return Kind::Str;
    case 7: return Kind::Bin;
    case 8: return Kind::Ext;
    case 9: return Kind::Array;
    default: return Kind::Map;
  }
}

const char* MsgValue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Nil: return "nil";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Float32: return "float 32";
    case Kind::Float64: return "float 64";
    case Kind::Str: return "str";
    case Kind::Bin: return "bin";
    case Kind::Ext: return "ext";
    case Kind::Array: return "array";
    case Kind::Map: return "map";
  }
  return "?";
}

bool MsgValue::AsBool() const {
  const auto* value = std::get_if<bool>(&data_);
  if (!value) FailKind("bool");
  return *value;
}

float MsgValue::AsFloat() const {
  // A float 32 is returned as it is; the other numeric kinds go through double.
  if (const auto* f = std::get_if<float>(&data_)) return *f;
  return static_cast<float>(AsDouble());
}

double MsgValue::AsDouble() const {
  if (const auto* f = std::get_if<float>(&data_)) return *f;
  if (const auto* d = std::get_if<double>(&data_)) return *d;
  // Integers beyond 2^53 in size may be rounded: 9007199254740993 becomes 9007199254740992.
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&data_)) return static_cast<double>(*u);
  FailKind("float");
}

const std::string& MsgValue::AsString() const {
  const auto* value = std::get_if<std::string>(&data_);
  if (!value) FailKind("str");
  return *value;
}

std::optional<std::string> MsgValue::AsOptionalString() const {
  // Nil is tested first because it is a valid answer here, whereas AsString would throw on it.
  if (IsNil()) return std::nullopt;
  const auto* value = std::get_if<std::string>(&data_);
  if (!value) FailKind("str or nil");
  return *value;
}

const MsgValue::Array& MsgValue::AsArray() const {
  const auto* value = std::get_if<Array>(&data_);
  if (!value) FailKind("array");
  return *value;
}

const MsgValue::Map& MsgValue::AsMap() const {
  const auto* value = std::get_if<Map>(&data_);
  if (!value) FailKind("map");
  return *value;
}

const MsgValue* MsgValue::FindLast(std::string_view key) const {
  const auto& entries = AsMap();
  // Walks backwards so that the first match is the last entry: for a:1, b:2, a:3 the key a gives
  // 3. Keys are probed with get_if, so one that is not a str is passed over without throwing.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const auto* text = std::get_if<std::string>(&it->first.data_);
    if (text && *text == key) return &it->second;
  }
  return nullptr;
}

void MsgValue::FailKind(const char* expected) const {
  throw SerialError("MessagePack: at offset " + std::to_string(offset_) + ": expected " + expected + ", found " +
                    KindName(GetKind()));
}

void MsgValue::FailRange(const char* target) const {
  throw SerialError("MessagePack: at offset " + std::to_string(offset_) + ": integer " + IntText() + " does not fit " +
                    target);
}

// Must be called on an integer only, as std::get throws otherwise; FailRange is reached from AsInt
// after an integer was found.
std::string MsgValue::IntText() const {
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return std::to_string(*i);
  return std::to_string(std::get<std::uint64_t>(data_));
}

}  // namespace Platform::Serial
