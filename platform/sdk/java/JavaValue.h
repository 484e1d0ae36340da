#pragma once
// One value crossing the Java bridge, tagged with its Java type. Primitives keep their exact type: an int is not a
// long and a float is not a double, so a call resolves only against a signature of the same types, as on a device.
// Strings and objects may be null. The As* readers throw a JavaException (java.lang.ClassCastException) on a value
// of another type. Values are immutable and safe to share between threads.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace Platform::Sdk {

class JavaInstance;

class JavaValue {
 public:
  enum class Kind { Null, Boolean, Int, Long, Float, Double, String, Object };

  JavaValue() = default;  // null
  static JavaValue Boolean(bool v);
  static JavaValue Int(int32_t v);
  static JavaValue Long(int64_t v);
  static JavaValue Float(float v);
  static JavaValue Double(double v);
  static JavaValue String(std::string v);
  static JavaValue Object(std::shared_ptr<JavaInstance> object);  // null when object is null

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  // The Java type name: "boolean", "int", "long", "float", "double", "java.lang.String", the object's class, "null".
  std::string typeName() const;
  // Whether this value may be passed where `javaType` is declared (exact for primitives; null for any reference;
  // an object for its class, a class it extends or an interface it implements).
  bool IsAssignableTo(const std::string& javaType) const;

  bool AsBoolean() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;                   // a null String reads as ""
  std::shared_ptr<JavaInstance> AsObject() const;  // nullptr for null

  // Source-like text for logs: true, 20, 20L, 1790.0f, 0.5d, "text", null, <class@id>.
  std::string ToLogText() const;

 private:
  using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               std::shared_ptr<JavaInstance>>;
  JavaValue(Kind kind, Storage value) : kind_(kind), value_(std::move(value)) {}
  [[noreturn]] void WrongType(const char* wanted) const;

  Kind kind_ = Kind::Null;
  Storage value_;
};

}  // namespace Platform::Sdk
