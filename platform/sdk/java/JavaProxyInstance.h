#pragma once
// The Java-side object that stands for a JavaProxy: an instance of the proxied interface whose calls go to the C++
// proxy on the calling Java thread. It may outlive its proxy (the Java side keeps its own references); calls that
// come after the proxy was destroyed are dropped and answer null. The proxy is never destroyed while a call on it
// runs.
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/java/JavaInstance.h"
#include "platform/sdk/java/JavaValue.h"

namespace Platform::Sdk {

class JavaProxy;

class JavaProxyInstance : public JavaInstance {
 public:
  JavaProxyInstance(std::string interfaceName, JavaProxy* target);
  const std::string& interfaceName() const { return interface_; }
  bool IsInstanceOf(const std::string& javaType) const override;

  JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args);
  void Detach();  // the proxy is going away

 private:
  std::string interface_;
  std::recursive_mutex mutex_;
  JavaProxy* target_;
};

}  // namespace Platform::Sdk
