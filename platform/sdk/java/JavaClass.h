#pragma once
// How the simulated Java side declares a class or an interface to JavaRuntime: its fully qualified name, the
// interfaces it implements, its constructors and its methods with their Java parameter and return types ("int",
// "long", "float", "double", "boolean", "java.lang.String", a class or interface name, "void" for no result).
// An interface lists its methods without bodies; calls on a proxy implementing it are checked against them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/java/JavaValue.h"

namespace Platform::Sdk {

class JavaInstance;

struct JavaMethod {
  std::string name;
  std::vector<std::string> parameters;
  std::string returns = "void";
  // Runs on the calling thread; throwing a JavaException is how the method throws on the Java side.
  std::function<JavaValue(JavaInstance& self, const std::vector<JavaValue>& args)> body;
};

struct JavaConstructor {
  std::vector<std::string> parameters;
  std::function<std::shared_ptr<JavaInstance>(const std::vector<JavaValue>& args)> make;
};

struct JavaClass {
  std::string name;
  bool isInterface = false;
  std::vector<std::string> interfaces;
  std::vector<JavaConstructor> constructors;
  std::vector<JavaMethod> methods;
};

}  // namespace Platform::Sdk
