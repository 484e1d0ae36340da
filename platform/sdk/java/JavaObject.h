#pragma once
// A C++ reference to an object of the simulated Java side. Make one by fully qualified class name and constructor
// arguments, or wrap an object the Java side handed over; call its methods by name. C++ arguments map to Java types
// as bool -> boolean, int32_t -> int, int64_t -> long, float, double, std::string / const char* -> String, a
// JavaProxy -> its interface, a JavaObject -> its class, a JavaValue as it is. Call<R> states the return type the
// same way (void without R). A mismatch in count or type fails as on a device (see JavaRuntime) with a JavaException.
// Copies refer to the same Java object; the object lives while any reference does. Calls may come from any thread.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/sdk/java/JavaProxy.h"
#include "platform/sdk/java/JavaValue.h"

namespace Platform::Sdk {

class JavaInstance;
class JavaObject;

namespace JavaArg {
inline JavaValue From(bool v) { return JavaValue::Boolean(v); }
inline JavaValue From(int32_t v) { return JavaValue::Int(v); }
inline JavaValue From(int64_t v) { return JavaValue::Long(v); }
inline JavaValue From(float v) { return JavaValue::Float(v); }
inline JavaValue From(double v) { return JavaValue::Double(v); }
inline JavaValue From(const std::string& v) { return JavaValue::String(v); }
inline JavaValue From(const char* v) { return JavaValue::String(v); }
inline JavaValue From(const JavaProxy& v) { return v.AsJavaValue(); }
inline JavaValue From(const JavaValue& v) { return v; }
inline JavaValue From(const JavaObject& v);

template <class R>
std::string TypeName();
template <class R>
R Read(const JavaValue& v);
}  // namespace JavaArg

class JavaObject {
 public:
  JavaObject() = default;  // null
  template <class... A>
  explicit JavaObject(const std::string& className, const A&... args)
      : JavaObject(NewObject(className, {JavaArg::From(args)...})) {}
  // The object a Java value holds; null for a null value; a JavaException for a primitive or a String.
  static JavaObject Wrap(const JavaValue& value);
  static JavaObject NewObject(const std::string& className, const std::vector<JavaValue>& args);

  bool isNull() const { return instance_ == nullptr; }
  std::string className() const;
  JavaValue AsJavaValue() const;
  const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

  template <class R = void, class... A>
  R Call(const std::string& method, const A&... args) const {
    JavaValue result = CallValue(method, JavaArg::TypeName<R>(), {JavaArg::From(args)...});
    if constexpr (!std::is_void_v<R>) return JavaArg::Read<R>(result);
  }
  JavaValue CallValue(const std::string& method, const std::string& returns, const std::vector<JavaValue>& args) const;

 private:
  explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
  std::shared_ptr<JavaInstance> instance_;
};

namespace JavaArg {
inline JavaValue From(const JavaObject& v) { return v.AsJavaValue(); }

template <class R>
std::string TypeName() {
  if constexpr (std::is_void_v<R>) return "void";
  else if constexpr (std::is_same_v<R, bool>) return "boolean";
  else if constexpr (std::is_same_v<R, int32_t>) return "int";
  else if constexpr (std::is_same_v<R, int64_t>) return "long";
  else if constexpr (std::is_same_v<R, float>) return "float";
  else if constexpr (std::is_same_v<R, double>) return "double";
  else if constexpr (std::is_same_v<R, std::string>) return "java.lang.String";
  else if constexpr (std::is_same_v<R, JavaObject>) return "java.lang.Object";
  else static_assert(!sizeof(R), "no Java type for this C++ type");
}

template <class R>
R Read(const JavaValue& v) {
  if constexpr (std::is_same_v<R, bool>) return v.AsBoolean();
  else if constexpr (std::is_same_v<R, int32_t>) return v.AsInt();
  else if constexpr (std::is_same_v<R, int64_t>) return v.AsLong();
  else if constexpr (std::is_same_v<R, float>) return v.AsFloat();
  else if constexpr (std::is_same_v<R, double>) return v.AsDouble();
  else if constexpr (std::is_same_v<R, std::string>) return v.AsString();
  else return JavaObject::Wrap(v);
}
}  // namespace JavaArg

}  // namespace Platform::Sdk
