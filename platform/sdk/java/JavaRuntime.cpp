/*
 * Keeps the table of Java classes and resolves constructors and calls against it. New and Call
 * first make sure the built-in classes are defined, then look up a match by name and argument
 * types under a shared lock. What they find is copied out and run after the lock is released, so
 * Java-side code can use the runtime again. Proxies take their own path to the C++ side.
 */
#include "platform/sdk/java/JavaRuntime.h"

#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "platform/sdk/java/JavaBuiltIns.h"
#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaInstance.h"
#include "platform/sdk/java/JavaProxyInstance.h"

namespace Platform::Sdk {

namespace {

struct Table {
  std::shared_mutex mutex;
  std::map<std::string, JavaClass> classes;
};

Table& table() {
  static Table t;
  return t;
}

// Callers run this before they take the table lock, because Define needs that lock exclusively.
// Define itself does not call it, so built-ins registered through Define do not re-enter the
// call_once.
void EnsureBuiltIns() {
  static std::once_flag once;
  std::call_once(once, [] { DefineJavaBuiltIns(); });
}

bool Matches(const std::vector<std::string>& parameters, const std::vector<JavaValue>& args) {
  if (parameters.size() != args.size()) return false;
  // Arguments are compared by position and primitives are not widened: an int argument does not
  // fit a "long" parameter.
  for (size_t i = 0; i < args.size(); ++i)
    if (!args[i].IsAssignableTo(parameters[i])) return false;
  return true;
}

bool ReturnMatches(const std::string& declared, const std::string& wanted) {
  if (declared == wanted) return true;
  // A caller that only wants "an object" takes any reference result.
  static const char* primitives[] = {"void", "boolean", "int", "long", "float", "double"};
  // JavaObject::Call<JavaObject> asks for "java.lang.Object". A method declared to return
  // "java.lang.String" satisfies that, while one returning "int" or "void" does not.
  if (wanted != "java.lang.Object") return false;
  for (const char* p : primitives)
    if (declared == p) return false;
  return true;
}

// The method of `className` (or, for an interface, its declaration) that the call resolves to.
std::optional<JavaMethod> FindMethod(const std::string& className, const std::string& method,
                                     const std::string& returns, const std::vector<JavaValue>& args) {
  std::shared_lock lock(table().mutex);
  auto it = table().classes.find(className);
  if (it == table().classes.end()) return std::nullopt;
  // The first match in declaration order wins. It is returned as a copy, so it stays valid if
  // Define replaces the class after the lock is gone.
  for (const JavaMethod& m : it->second.methods)
    if (m.name == method && ReturnMatches(m.returns, returns) && Matches(m.parameters, args)) return m;
  return std::nullopt;
}

[[noreturn]] void NoSuchMethod(const std::string& className, const std::string& method, const std::string& returns,
                               const std::vector<JavaValue>& args) {
  throw JavaException("java.lang.NoSuchMethodError",
                      "no method " + returns + " " + JavaRuntime::Signature(method, args) + " in " + className);
}

std::optional<JavaValue> DefaultObjectMethod(JavaInstance& self, const std::string& method, const std::string& returns,
                                             const std::vector<JavaValue>& args) {
  // Gives text such as "a.B@3" for the object with id 3.
  if (method == "toString" && args.empty() && ReturnMatches("java.lang.String", returns))
    return JavaValue::String(self.className() + "@" + std::to_string(self.id()));
  return std::nullopt;
}

JavaValue CallProxy(JavaProxyInstance& proxy, const std::string& method, const std::string& returns,
                    const std::vector<JavaValue>& args) {
  // toString() is answered here, before the interface check, so a handler bound under that name is
  // not reached by a call without arguments.
  if (auto result = DefaultObjectMethod(proxy, method, returns, args)) return *result;
  // With an undefined interface there is nothing to check against, and the call goes straight to
  // the handlers.
  if (JavaRuntime::IsDefined(proxy.interfaceName()) && !FindMethod(proxy.interfaceName(), method, returns, args))
    NoSuchMethod(proxy.interfaceName(), method, returns, args);
  return proxy.Invoke(method, args);
}

}  // namespace

void JavaRuntime::Define(JavaClass javaClass) {
  std::unique_lock lock(table().mutex);
  std::string name = javaClass.name;
  // Calls already resolved keep running on their own copies; only later lookups see the new class.
  table().classes[name] = std::move(javaClass);
}

bool JavaRuntime::IsDefined(const std::string& className) {
  EnsureBuiltIns();
  std::shared_lock lock(table().mutex);
  return table().classes.count(className) > 0;
}

bool JavaRuntime::Implements(const std::string& className, const std::string& javaType) {
  // Settled without the table, so it also holds for classes that were never defined.
  if (className == javaType || javaType == "java.lang.Object") return true;
  EnsureBuiltIns();
  std::vector<std::string> interfaces;
  {
    std::shared_lock lock(table().mutex);
    auto it = table().classes.find(className);
    if (it == table().classes.end()) return false;
    // Copied so that the recursion below runs unlocked: a thread must not take a shared_mutex it
    // already holds.
    interfaces = it->second.interfaces;
  }
  // Follows interfaces of interfaces too: if A lists B and B lists C, then A implements C.
  for (const std::string& i : interfaces)
    if (Implements(i, javaType)) return true;
  return false;
}

std::shared_ptr<JavaInstance> JavaRuntime::New(const std::string& className, const std::vector<JavaValue>& args) {
  EnsureBuiltIns();
  std::function<std::shared_ptr<JavaInstance>(const std::vector<JavaValue>&)> make;
  {
    std::shared_lock lock(table().mutex);
    auto it = table().classes.find(className);
    if (it == table().classes.end()) throw JavaException("java.lang.ClassNotFoundException", className);
    if (it->second.isInterface) throw JavaException("java.lang.InstantiationException", className + " is an interface");
    for (const JavaConstructor& c : it->second.constructors)
      if (Matches(c.parameters, args)) make = c.make;
  }
  // A matching constructor whose make function is empty ends here as well.
  if (!make) throw JavaException("java.lang.NoSuchMethodError", "no constructor " + Signature(className, args));
  return make(args);
}

JavaValue JavaRuntime::Call(JavaInstance* self, const std::string& method, const std::string& returns,
                            const std::vector<JavaValue>& args) {
  if (self == nullptr) throw JavaException("java.lang.NullPointerException", "call of " + method + " on null");
  EnsureBuiltIns();
  // Proxies go first, because their methods are declared under the interface's name, not under
  // their own class name.
  if (auto* proxy = dynamic_cast<JavaProxyInstance*>(self)) return CallProxy(*proxy, method, returns, args);
  if (std::optional<JavaMethod> m = FindMethod(self->className(), method, returns, args)) {
    // A method without a body answers null; reading that as a primitive, as in Call<int32_t>, then
    // throws a ClassCastException.
    if (!m->body) return {};
    return m->body(*self, args);
  }
  // Tried only after the class's own methods, so a class can declare its own toString().
  if (auto result = DefaultObjectMethod(*self, method, returns, args)) return *result;
  NoSuchMethod(self->className(), method, returns, args);
}

std::string JavaRuntime::Signature(const std::string& name, const std::vector<JavaValue>& args) {
  std::string text = name + "(";
  // Lists types, not values: "add" with an int and a null gives "add(int, null)".
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].typeName();
  return text + ")";
}

}  // namespace Platform::Sdk
