#pragma once
// Fire-and-forget asynchronous work that always continues on the main thread:
//
//   AsyncTask RetryLater() { co_await Async::Delay(8.0f); Load(); }
//
// Async::Delay waits real time (simulated in headless runs) and resumes from the frame loop; Async::ToMainThread hops
// from a worker thread to the main thread through the dispatcher. Pending tasks are dropped when the engine stops.
#include <coroutine>

namespace Platform {

struct AsyncTask {
  struct promise_type {
    AsyncTask get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
};

namespace Async {

struct DelayAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline DelayAwaiter Delay(float realSeconds) { return {realSeconds}; }

struct MainThreadAwaiter {
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline MainThreadAwaiter ToMainThread() { return {}; }

}  // namespace Async
}  // namespace Platform
