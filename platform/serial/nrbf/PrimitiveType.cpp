/*
 * Maps a primitive type tag to a fixed name, which NrbfValue uses in its error messages.
 */
#include "platform/serial/nrbf/PrimitiveType.h"

namespace Platform::Serial::Nrbf {

const char* PrimitiveTypeName(PrimitiveType type) {
  // With no default label, a compiler that warns about unhandled enumerators can point out one
  // added later.
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  // Reached when type holds a number that matches no enumerator, so the caller still gets
  // printable text.
  return "unknown";
}

}  // namespace Platform::Serial::Nrbf
