/*
 * Links a C++ proxy to the shared twin that the Java side holds. A call enters at the twin, which
 * locks, checks that the proxy is still there and forwards to the handler table.
 */
#include "platform/sdk/java/JavaProxy.h"

#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaProxyInstance.h"

namespace Platform::Sdk {

// interface_ is declared before twin_, so it is already filled when the twin is built from it;
// keep that order.
JavaProxy::JavaProxy(std::string javaInterface)
    : interface_(std::move(javaInterface)), twin_(std::make_shared<JavaProxyInstance>(interface_, this)) {}

JavaProxy::~JavaProxy() { twin_->Detach(); }

JavaValue JavaProxy::AsJavaValue() const { return JavaValue::Object(twin_); }

void JavaProxy::Bind(std::string method, Handler handler) { handlers_[std::move(method)] = std::move(handler); }

JavaValue JavaProxy::Invoke(const std::string& method, const std::vector<JavaValue>& args) {
  auto it = handlers_.find(method);
  if (it == handlers_.end() || !it->second)
    throw JavaException("java.lang.NoSuchMethodError", interface_ + " proxy does not handle " + method);
  return it->second(args);
}

JavaProxyInstance::JavaProxyInstance(std::string interfaceName, JavaProxy* target)
    : JavaInstance(interfaceName + "$Proxy"), interface_(std::move(interfaceName)), target_(target) {}

// Overridden because the class name, such as "a.B$Proxy" for interface "a.B", is not what the
// class table is asked about here.
bool JavaProxyInstance::IsInstanceOf(const std::string& javaType) const {
  return javaType == interface_ || javaType == className() || javaType == "java.lang.Object";
}

JavaValue JavaProxyInstance::Invoke(const std::string& method, const std::vector<JavaValue>& args) {
  // Held for the whole call, so Detach on another thread waits for it. Being recursive, it lets a
  // handler call the same proxy again on its own thread.
  std::lock_guard lock(mutex_);
  if (target_ == nullptr) return {};
  return target_->Invoke(method, args);
}

void JavaProxyInstance::Detach() {
  std::lock_guard lock(mutex_);
  target_ = nullptr;
}

}  // namespace Platform::Sdk
