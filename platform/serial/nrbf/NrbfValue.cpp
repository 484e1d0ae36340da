/*
 * Gives checked, typed access to one decoded value. Primitives keep their payload in bits_ or
 * decimal_, while strings, objects and arrays are reached through node_. GetKind and
 * RequirePrimitive do the checks, and a mismatch goes through FailKind, which builds the message
 * with DescribeKind and throws. The integer accessors share AsInt64 and AsUInt64, which use the
 * stored type to decide how bits_ must be read.
 */
#include "platform/serial/nrbf/NrbfValue.h"

#include <bit>
#include <limits>

#include "platform/engine/LogText.h"
#include "platform/serial/SerialError.h"
#include "platform/serial/nrbf/NrbfNode.h"

namespace Platform::Serial::Nrbf {

// isPrimitive_ is tested first, so node_ matters for non-primitives only. A reference that has no
// node_ yet also reads as Null, since isReference_ is not looked at.
NrbfValue::Kind NrbfValue::GetKind() const {
  if (isPrimitive_) return Kind::Primitive;
  if (!node_) return Kind::Null;
  switch (node_->GetKind()) {
    case NrbfNode::Kind::String: return Kind::String;
    case NrbfNode::Kind::Object: return Kind::Object;
    case NrbfNode::Kind::Array: return Kind::Array;
  }
  return Kind::Null;
}

const char* NrbfValue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Primitive: return "primitive";
    case Kind::String: return "String";
    case Kind::Object: return "object";
    case Kind::Array: return "array";
  }
  return "?";
}

PrimitiveType NrbfValue::Primitive() const {
  if (!isPrimitive_) FailKind("a primitive");
  return primitive_;
}

bool NrbfValue::AsBool() const {
  RequirePrimitive(PrimitiveType::Boolean);
  return bits_ != 0;
}

bool NrbfValue::IsSignedInteger() const {
  if (!isPrimitive_) return false;
  switch (primitive_) {
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64: return true;
    default: return false;
  }
}

bool NrbfValue::IsUnsignedInteger() const {
  if (!isPrimitive_) return false;
  switch (primitive_) {
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64: return true;
    default: return false;
  }
}

// AsInt64 has already checked the kind and the wider range. A UInt32 of 3000000000 passes there
// and is refused here.
std::int32_t NrbfValue::AsInt32() const {
  const std::int64_t value = AsInt64();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": integer " + std::to_string(value) +
                      " does not fit Int32");
  }
  return static_cast<std::int32_t>(value);
}

std::int64_t NrbfValue::AsInt64() const {
  // Small signed types are sign-extended into bits_, so an SByte of -1 is stored as 64 one bits
  // and this cast gives -1 back.
  if (IsSignedInteger()) return static_cast<std::int64_t>(bits_);
  if (!IsUnsignedInteger()) FailKind("an integer");
  // Compared as unsigned before the cast: 9223372036854775808, one above the Int64 maximum, would
  // otherwise come out negative.
  if (bits_ > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": integer " + std::to_string(bits_) +
                      " does not fit Int64");
  }
  return static_cast<std::int64_t>(bits_);
}

std::uint64_t NrbfValue::AsUInt64() const {
  if (IsUnsignedInteger()) return bits_;
  if (!IsSignedInteger()) FailKind("an integer");
  // Without this test an Int16 of -5 would be returned as 18446744073709551611.
  if (static_cast<std::int64_t>(bits_) < 0) {
    throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": integer " +
                      std::to_string(static_cast<std::int64_t>(bits_)) + " does not fit UInt64");
  }
  return bits_;
}

float NrbfValue::AsFloat() const {
  if (isPrimitive_ && primitive_ == PrimitiveType::Single) {
    // The narrowing comes first because bit_cast needs both types to have the same size.
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits_));
  }
  // AsDouble calls back into AsFloat for a Single only, which was handled above, so the two cannot
  // recurse without end.
  return static_cast<float>(AsDouble());
}

double NrbfValue::AsDouble() const {
  if (isPrimitive_ && primitive_ == PrimitiveType::Single) return AsFloat();
  RequirePrimitive(PrimitiveType::Double);
  return std::bit_cast<double>(bits_);
}

char32_t NrbfValue::AsChar() const {
  RequirePrimitive(PrimitiveType::Char);
  return static_cast<char32_t>(bits_);
}

// The text is a member of this NrbfValue, so the reference lasts only as long as this object,
// unlike AsString, whose text belongs to the node.
const std::string& NrbfValue::AsDecimal() const {
  RequirePrimitive(PrimitiveType::Decimal);
  return decimal_;
}

std::int64_t NrbfValue::AsTimeSpanTicks() const {
  RequirePrimitive(PrimitiveType::TimeSpan);
  return static_cast<std::int64_t>(bits_);
}

std::uint64_t NrbfValue::AsDateTimeBits() const {
  RequirePrimitive(PrimitiveType::DateTime);
  return bits_;
}

const std::string& NrbfValue::AsString() const {
  if (GetKind() != Kind::String) FailKind("String");
  return node_->Text();
}

// Returns a copy. An empty string still counts as a string and is not turned into nullopt.
std::optional<std::string> NrbfValue::AsOptionalString() const {
  if (IsNull()) return std::nullopt;
  if (GetKind() != Kind::String) FailKind("String or null");
  return node_->Text();
}

const NrbfNode& NrbfValue::AsObject() const {
  if (GetKind() != Kind::Object) FailKind("an object");
  return *node_;
}

const std::vector<NrbfValue>& NrbfValue::AsArray() const {
  if (GetKind() != Kind::Array) FailKind("an array");
  return node_->Elements();
}

// Demands the exact stored type, with no conversion: AsBool on an Int32 reports "expected Boolean,
// found Int32".
void NrbfValue::RequirePrimitive(PrimitiveType type) const {
  if (!isPrimitive_ || primitive_ != type) FailKind(PrimitiveTypeName(type));
}

std::string NrbfValue::DescribeKind() const {
  if (isPrimitive_) return PrimitiveTypeName(primitive_);
  // The kind test guarantees that node_ is set before its class name is read.
  if (GetKind() == Kind::Object) return "object " + LogText::Escape(node_->ClassName());
  return KindName(GetKind());
}

void NrbfValue::FailKind(const char* expected) const {
  throw SerialError("NRBF: at offset " + std::to_string(offset_) + ": expected " + expected + ", found " +
                    DescribeKind());
}

}  // namespace Platform::Serial::Nrbf
