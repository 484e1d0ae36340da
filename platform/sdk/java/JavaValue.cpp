/*
 * Holds one Java value together with its kind and converts it to and from C++ types. The factory
 * functions set kind and content as a pair, and the readers rely on that: they check the kind
 * first and then take the matching content. A wrong kind ends in a ClassCastException instead of a
 * conversion. JavaRuntime uses IsAssignableTo to choose methods and constructors, and typeName to
 * describe arguments in its messages.
 */
#include "platform/sdk/java/JavaValue.h"

#include <cstdio>

#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaInstance.h"

namespace Platform::Sdk {

JavaValue JavaValue::Boolean(bool v) { return {Kind::Boolean, v}; }
JavaValue JavaValue::Int(int32_t v) { return {Kind::Int, v}; }
JavaValue JavaValue::Long(int64_t v) { return {Kind::Long, v}; }
JavaValue JavaValue::Float(float v) { return {Kind::Float, v}; }
JavaValue JavaValue::Double(double v) { return {Kind::Double, v}; }
JavaValue JavaValue::String(std::string v) { return {Kind::String, std::move(v)}; }
JavaValue JavaValue::Object(std::shared_ptr<JavaInstance> object) {
  // Turned into Null so that an Object value made here has an instance behind it; typeName,
  // IsAssignableTo and ToLogText dereference it without a check.
  if (object == nullptr) return {};
  return {Kind::Object, std::move(object)};
}

std::string JavaValue::typeName() const {
  switch (kind_) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "boolean";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "java.lang.String";
    case Kind::Object: return std::get<std::shared_ptr<JavaInstance>>(value_)->className();
  }
  return "null";
}

namespace {
bool IsPrimitive(const std::string& t) {
  return t == "boolean" || t == "int" || t == "long" || t == "float" || t == "double";
}
}  // namespace

bool JavaValue::IsAssignableTo(const std::string& javaType) const {
  // Null fits a String, class or interface type, but not a primitive one.
  if (kind_ == Kind::Null) return !IsPrimitive(javaType);
  if (kind_ == Kind::Object) return std::get<std::shared_ptr<JavaInstance>>(value_)->IsInstanceOf(javaType);
  if (kind_ == Kind::String) return javaType == "java.lang.String" || javaType == "java.lang.Object";
  // Primitives must match exactly: an Int fits "int", but neither "long" nor "java.lang.Object".
  return typeName() == javaType;
}

void JavaValue::WrongType(const char* wanted) const {
  // Reading an Int with AsLong gives "int cannot be read as long". Since this throws, the readers
  // go on to std::get only with the right kind.
  throw JavaException("java.lang.ClassCastException", typeName() + " cannot be read as " + wanted);
}

bool JavaValue::AsBoolean() const {
  if (kind_ != Kind::Boolean) WrongType("boolean");
  return std::get<bool>(value_);
}
int32_t JavaValue::AsInt() const {
  if (kind_ != Kind::Int) WrongType("int");
  return std::get<int32_t>(value_);
}
int64_t JavaValue::AsLong() const {
  if (kind_ != Kind::Long) WrongType("long");
  return std::get<int64_t>(value_);
}
float JavaValue::AsFloat() const {
  if (kind_ != Kind::Float) WrongType("float");
  return std::get<float>(value_);
}
double JavaValue::AsDouble() const {
  if (kind_ != Kind::Double) WrongType("double");
  return std::get<double>(value_);
}
std::string JavaValue::AsString() const {
  // A null string reads as empty, so callers that must tell the two apart have to look at the
  // value before reading it.
  if (kind_ == Kind::Null) return {};
  if (kind_ != Kind::String) WrongType("java.lang.String");
  return std::get<std::string>(value_);
}
std::shared_ptr<JavaInstance> JavaValue::AsObject() const {
  if (kind_ == Kind::Null) return nullptr;
  if (kind_ != Kind::Object) WrongType("an object");
  return std::get<std::shared_ptr<JavaInstance>>(value_);
}

std::string JavaValue::ToLogText() const {
  char buffer[64];
  switch (kind_) {
    case Kind::Null: return "null";
    case Kind::Boolean: return std::get<bool>(value_) ? "true" : "false";
    case Kind::Int: return std::to_string(std::get<int32_t>(value_));
    case Kind::Long: return std::to_string(std::get<int64_t>(value_)) + "L";
    case Kind::Float:
      // The last f is a literal suffix: 2.5 prints as "2.5f", where the double prints as "2.5d"
      // and a long 5 as "5L".
      std::snprintf(buffer, sizeof buffer, "%.1ff", static_cast<double>(std::get<float>(value_)));
      return buffer;
    case Kind::Double:
      // snprintf limits the text to 63 characters, so a very large double is cut short rather than
      // written past the buffer.
      std::snprintf(buffer, sizeof buffer, "%.1fd", std::get<double>(value_));
      return buffer;
    case Kind::String: return "\"" + std::get<std::string>(value_) + "\"";
    case Kind::Object: {
      const auto& o = std::get<std::shared_ptr<JavaInstance>>(value_);
      return "<" + o->className() + "@" + std::to_string(o->id()) + ">";
    }
  }
  return "null";
}

}  // namespace Platform::Sdk
