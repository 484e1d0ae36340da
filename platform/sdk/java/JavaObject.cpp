/*
 * Passes the work of a C++ reference on to JavaRuntime, which resolves constructors and methods by
 * name.
 */
#include "platform/sdk/java/JavaObject.h"

#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaInstance.h"
#include "platform/sdk/java/JavaRuntime.h"

namespace Platform::Sdk {

JavaObject JavaObject::Wrap(const JavaValue& value) { return JavaObject(value.AsObject()); }

JavaObject JavaObject::NewObject(const std::string& className, const std::vector<JavaValue>& args) {
  return JavaObject(JavaRuntime::New(className, args));
}

std::string JavaObject::className() const { return instance_ ? instance_->className() : std::string(); }

// A null reference becomes a Null value, not an Object value holding nothing.
JavaValue JavaObject::AsJavaValue() const { return JavaValue::Object(instance_); }

JavaValue JavaObject::CallValue(const std::string& method, const std::string& returns,
                                const std::vector<JavaValue>& args) const {
  // A null instance is passed on as it is; JavaRuntime::Call turns it into a
  // java.lang.NullPointerException.
  return JavaRuntime::Call(instance_.get(), method, returns, args);
}

}  // namespace Platform::Sdk
