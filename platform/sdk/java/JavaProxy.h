#pragma once
// The C++ side of an object that implements a Java interface by name, so that Java code can call it back. Pass it
// (or AsJavaValue()) where the interface is expected; the Java side then calls its methods by name with Java-typed
// arguments, on whatever Java thread it likes. Invoke finds the handler bound under the method's name; a method
// without one throws java.lang.NoSuchMethodError back to the Java caller. Bind every handler in the derived class's
// constructor, before the proxy is handed out: the table is read from Java threads without a lock afterwards.
// Destroying the proxy detaches it from its Java twin first (waiting for a call in progress); later calls are dropped.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/java/JavaValue.h"

namespace Platform::Sdk {

class JavaProxyInstance;

class JavaProxy {
 public:
  using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;

  explicit JavaProxy(std::string javaInterface);
  virtual ~JavaProxy();
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& javaInterface() const { return interface_; }
  JavaValue AsJavaValue() const;

  virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args);

 protected:
  void Bind(std::string method, Handler handler);

 private:
  std::string interface_;
  std::shared_ptr<JavaProxyInstance> twin_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace Platform::Sdk
