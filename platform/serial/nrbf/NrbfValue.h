#pragma once
// One member or array element of a decoded .NET binary object graph: null, an inline primitive, or a node of the
// graph (a string, a class instance or an array) that may be shared by several values.
// - Accessors throw SerialError ("NRBF: at offset 57: expected Int32, found String") when the value is of another
//   kind; integer accessors take any integer primitive whose value fits and throw when it does not.
// - AsFloat/AsDouble take Single and Double only, AsBool only Boolean: values are taken as they were stored.
// - A value is valid as long as the NrbfGraph it came from; node pointers point into that graph.
// Offset() is where the value's record (or inline bytes) started in the stream.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial/nrbf/PrimitiveType.h"

namespace Platform::Serial::Nrbf {

class NrbfNode;

class NrbfValue {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, String, Object, Array };

  NrbfValue() = default;  // null
  Kind GetKind() const;
  static const char* KindName(Kind kind);
  std::size_t Offset() const { return offset_; }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Throws unless this is an inline primitive.
  PrimitiveType Primitive() const;
  bool AsBool() const;
  std::int32_t AsInt32() const;
  std::int64_t AsInt64() const;
  std::uint64_t AsUInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  char32_t AsChar() const;
  const std::string& AsDecimal() const;  // the decimal's invariant text, e.g. "12.50"
  std::int64_t AsTimeSpanTicks() const;
  std::uint64_t AsDateTimeBits() const;  // ticks in the low 62 bits, the kind in the top 2

  const std::string& AsString() const;
  // No string for null, the text for a string; anything else throws.
  std::optional<std::string> AsOptionalString() const;
  const NrbfNode& AsObject() const;
  const std::vector<NrbfValue>& AsArray() const;
  // The node behind a string, object or array value; nullptr for null and primitives.
  const NrbfNode* Node() const { return node_; }

 private:
  friend class NrbfReader;

  [[noreturn]] void FailKind(const char* expected) const;
  void RequirePrimitive(PrimitiveType type) const;
  bool IsSignedInteger() const;
  bool IsUnsignedInteger() const;
  std::string DescribeKind() const;

  bool isPrimitive_ = false;
  PrimitiveType primitive_ = PrimitiveType::Null;
  std::uint64_t bits_ = 0;  // signed integers sign-extended, floats as their IEEE bits
  std::string decimal_;
  const NrbfNode* node_ = nullptr;
  std::int32_t referenceId_ = 0;  // pending reference until the reader resolves it
  bool isReference_ = false;
  std::size_t offset_ = 0;
};

}  // namespace Platform::Serial::Nrbf
