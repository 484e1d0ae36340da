/*
 * Parks a suspended coroutine with the engine's timed waits or the main-thread queue, and logs
 * exceptions that escape a task, since no caller holds a result that could carry them.
 */
#include "platform/engine/AsyncTask.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"

namespace Platform {

void AsyncTask::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception(std::string("unknown exception in an async task"));
  }
}

namespace Async {

void DelayAwaiter::await_suspend(std::coroutine_handle<> h) const {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) {
    // Without an engine no frame loop would resume the coroutine, so its frame is freed and the
    // code after the co_await never runs. This awaiter lives in that frame, so nothing may touch
    // it afterwards.
    h.destroy();
    return;
  }
  e->AddAsyncWait(seconds, h);
}

bool MainThreadAwaiter::await_ready() const noexcept { return MainThreadDispatcher::IsMainThread(); }

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> h) const {
  MainThreadDispatcher::Enqueue([h] { h.resume(); });
}

}  // namespace Async
}  // namespace Platform
