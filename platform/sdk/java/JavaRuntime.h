#pragma once
// The simulated Java side's class table and its call rules. Constructors and methods resolve by name and by the Java
// types of the arguments (see JavaValue::IsAssignableTo); a method also by its return type, as the caller states it.
// What fails throws a JavaException, as a device would throw into the caller:
//   an unknown class              java.lang.ClassNotFoundException
//   no constructor or method      java.lang.NoSuchMethodError (wrong name, argument count, argument or return type)
//   a call on null                java.lang.NullPointerException
// Every object answers toString() (its class and id) unless its class declares its own. A call on a proxy checks the
// interface's declared methods (when the interface is defined) and goes to the proxy's C++ side (JavaProxy).
// The classes the game's plugins need are defined on first use (JavaBuiltIns). Safe to use from any thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/java/JavaClass.h"
#include "platform/sdk/java/JavaValue.h"

namespace Platform::Sdk {

class JavaInstance;

class JavaRuntime {
 public:
  static void Define(JavaClass javaClass);  // replaces a class of the same name
  static bool IsDefined(const std::string& className);
  // Whether objects of `className` may stand where `javaType` is declared.
  static bool Implements(const std::string& className, const std::string& javaType);

  static std::shared_ptr<JavaInstance> New(const std::string& className, const std::vector<JavaValue>& args);
  static JavaValue Call(JavaInstance* self, const std::string& method, const std::string& returns,
                        const std::vector<JavaValue>& args);

  // "name(long, float)" for messages.
  static std::string Signature(const std::string& name, const std::vector<JavaValue>& args);
};

}  // namespace Platform::Sdk
