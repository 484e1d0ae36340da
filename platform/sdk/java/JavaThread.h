#pragma once
// Runs a piece of Java-side work on a thread of its own and waits for it, so callers see a foreign thread while a run
// stays deterministic. An exception escaping the work is logged as the Java side would print an uncaught one.
#include <functional>

namespace Platform::Sdk {

void RunOnJavaThread(const std::function<void()>& work);

}  // namespace Platform::Sdk
