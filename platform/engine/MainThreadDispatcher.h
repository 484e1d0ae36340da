#pragma once
// The only structure shared between threads: a queue of calls that any thread may add to and the main thread drains
// once per frame (after input, before the fixed steps). Calls added while draining run in the next frame.
#include <functional>

namespace Platform {

class MainThreadDispatcher {
 public:
  static void Enqueue(std::function<void()> call);
  static void Drain();  // main thread only
  static bool IsMainThread();
  static void MarkMainThread();  // the runner's thread; set by the Engine
  static size_t pending();
};

}  // namespace Platform
