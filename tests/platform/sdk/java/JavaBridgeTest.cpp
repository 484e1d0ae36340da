// The simulated Java bridge: resolution by name and exact Java types, proxies called from Java threads.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MainThreadDispatcher.h"
#include "platform/sdk/java/JavaException.h"
#include "platform/sdk/java/JavaObject.h"
#include "platform/sdk/java/JavaProxy.h"
#include "platform/sdk/java/JavaRuntime.h"
#include "platform/sdk/java/JavaThread.h"
#include "platform/sdk/java/OverlayPaidValue.h"
#include "platform/sdk/java/OverlayPluginNames.h"

namespace {

using namespace Platform::Sdk;
namespace Names = OverlayPluginNames;

// A callback proxy that notes which methods were called and from which thread, and returns an
// empty JavaValue. Its handlers hold this, so the object has to stay where it was built.
class SilentCallback : public JavaProxy {
 public:
  // Each handler captures m by value. It points at a string literal, so it stays valid after the
  // loop and the constructor have ended.
  SilentCallback() : JavaProxy(Names::kOverlayPluginCallback) {
    for (const char* m : {"onLoadSucceed", "onLoadFailed", "onClosed", "onClicked", "onImpression", "onAdPaid"})
      Bind(m, [this, m](const std::vector<JavaValue>&) {
        seen.push_back(m);
        onJavaThread = !Platform::MainThreadDispatcher::IsMainThread();
        return JavaValue();
      });
  }
  std::vector<std::string> seen;
  // Atomic because a Java thread writes it and the test thread reads it.
  std::atomic<bool> onJavaThread{false};
};

// Turns the outcome of a call into text: "ok", or the Java class name of the exception it threw.
// Other C++ exceptions pass through and fail the test.
std::string Which(const std::function<void()>& f) {
  try {
    f();
  } catch (const JavaException& e) {
    return e.javaClass();
  }
  return "ok";
}

TEST(JavaBridge, ConstructorsResolveByCountAndExactJavaTypes) {
  SilentCallback cb;
  const std::string unit = "unit";
  const float f = 1.0f;
  // The constructor call is wrapped in a function so that it runs inside Which, where its
  // exception can be caught.
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* expected;
  };
  // Each failing overlay row changes one thing in the working call. No argument is widened as Java
  // source would allow: 30 is an int where a long is declared, so int64_t{30} is needed, and 1.0
  // is a double where a float is declared.
  const Case cases[] = {
      {"the 15 declared types",
       [&] { (void)JavaObject(Names::kOverlayPlugin, cb, unit, int64_t{30}, f, f, f, f, "t", "o", "q", f, f, f, f, true); },
       "ok"},
      {"int where long is declared",
       [&] { (void)JavaObject(Names::kOverlayPlugin, cb, unit, 30, f, f, f, f, "t", "o", "q", f, f, f, f, true); },
       "java.lang.NoSuchMethodError"},
      {"double where float is declared",
       [&] { (void)JavaObject(Names::kOverlayPlugin, cb, unit, int64_t{30}, 1.0, f, f, f, "t", "o", "q", f, f, f, f, true); },
       "java.lang.NoSuchMethodError"},
      {"14 arguments",
       [&] { (void)JavaObject(Names::kOverlayPlugin, cb, unit, int64_t{30}, f, f, f, f, "t", "o", "q", f, f, f, f); },
       "java.lang.NoSuchMethodError"},
      {"a string where the callback is declared",
       [&] { (void)JavaObject(Names::kOverlayPlugin, "cb", unit, int64_t{30}, f, f, f, f, "t", "o", "q", f, f, f, f, true); },
       "java.lang.NoSuchMethodError"},
      {"an unknown class", [&] { (void)JavaObject("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
      {"an interface", [&] { (void)JavaObject(Names::kOverlayPluginCallback); }, "java.lang.InstantiationException"},
  };
  // what names the failing row, since all rows share this line.
  for (const Case& c : cases) EXPECT_EQ(Which(c.make), c.expected) << c.what;
}

TEST(JavaBridge, MethodsResolveByNameArgumentsAndReturnType) {
  // Wraps a C++ implemented Java object, so its methods are called through the same lookup as any
  // other.
  JavaObject paid(JavaObject::Wrap(JavaValue::Object(std::make_shared<OverlayPaidValue>("EUR", 2500, 3, false))));
  EXPECT_EQ(paid.Call<int64_t>("getValueMicros"), 2500);
  EXPECT_EQ(paid.Call<std::string>("getCurrencyCode"), "EUR");
  EXPECT_EQ(paid.Call<int32_t>("getPrecisionType"), 3);
  // The return type is part of the lookup. The method exists but returns a long, so asking for an
  // int finds nothing.
  EXPECT_EQ(Which([&] { paid.Call<int32_t>("getValueMicros"); }), "java.lang.NoSuchMethodError");
  // An extra argument makes it a different method.
  EXPECT_EQ(Which([&] { paid.Call<int64_t>("getValueMicros", 1); }), "java.lang.NoSuchMethodError");
  // The name lacks its last letter; there is no near match.
  EXPECT_EQ(Which([&] { paid.Call("getValueMicro"); }), "java.lang.NoSuchMethodError");
  // A default JavaObject stands for Java null, so the call fails before any method is looked up.
  EXPECT_EQ(Which([&] { (void)JavaObject().Call("load"); }), "java.lang.NullPointerException");
  // Every object answers toString.
  EXPECT_NE(paid.Call<std::string>("toString").find(Names::kPaidValue), std::string::npos);
}

TEST(JavaBridge, ProxyIsCalledOnTheJavaThreadAndCheckedAgainstItsInterface) {
  Platform::MainThreadDispatcher::MarkMainThread();  // no engine here to do it
  SilentCallback cb;
  JavaObject proxy = JavaObject::Wrap(cb.AsJavaValue());
  // The call is finished when this returns, which is why seen can be read on the next line.
  RunOnJavaThread([&] { proxy.Call("onClicked"); });
  EXPECT_EQ(cb.seen, std::vector<std::string>{"onClicked"});
  EXPECT_TRUE(cb.onJavaThread);
  // Not declared by the interface, or with arguments it does not declare.
  EXPECT_EQ(Which([&] { proxy.Call("onRewarded"); }), "java.lang.NoSuchMethodError");
  // onClicked has a handler, but the interface declares it without arguments, so this call must
  // not reach it.
  EXPECT_EQ(Which([&] { proxy.Call("onClicked", true); }), "java.lang.NoSuchMethodError");
  // The proxy passes for its interface but not for the plugin class, which is the kind of check
  // that rejects a wrong callback argument in the constructor test.
  EXPECT_TRUE(cb.AsJavaValue().IsAssignableTo(Names::kOverlayPluginCallback));
  EXPECT_FALSE(cb.AsJavaValue().IsAssignableTo(Names::kOverlayPlugin));
}

// Covers a proxy that has nothing bound and the same proxy after its C++ object is gone; the first
// must throw and the second must not.
TEST(JavaBridge, ProxyWithoutAHandlerThrowsAndAGoneProxyIsDropped) {
  class Partial : public JavaProxy {
   public:
    Partial() : JavaProxy(Names::kOverlayPluginCallback) {}
  };
  // Declared outside the block so that it outlives the proxy it refers to.
  JavaObject twin;
  {
    Partial partial;
    twin = JavaObject::Wrap(partial.AsJavaValue());
    // The interface declares onClosed, but Partial binds no handler, so the call ends in an error
    // while the C++ object is alive.
    EXPECT_EQ(Which([&] { twin.Call("onClosed"); }), "java.lang.NoSuchMethodError");
  }
  // The Java side still holds the proxy object; its C++ side is gone, so the call does nothing.
  EXPECT_EQ(Which([&] { twin.Call("onClosed"); }), "ok");
}

}  // namespace
