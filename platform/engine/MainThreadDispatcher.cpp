/*
 * Holds calls in a locked queue until Drain takes them all as one batch and runs them in the order
 * they were added.
 */
#include "platform/engine/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> calls;
  // Until MarkMainThread is called, the thread that first touches the queue counts as the main
  // one.
  std::thread::id mainThread = std::this_thread::get_id();
};
Queue& queue() {
  static Queue q;
  return q;
}
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> call) {
  if (!call) return;
  std::lock_guard lock(queue().mutex);
  queue().calls.push_back(std::move(call));
}

void MainThreadDispatcher::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(queue().mutex);
    // Swapping under the lock and running outside it lets a call use Enqueue itself without
    // deadlocking on the mutex.
    batch.swap(queue().calls);
  }
  for (auto& call : batch) {
    try {
      call();
    } catch (const std::exception& e) {
      // A standard exception is logged, and the rest of the batch still runs.
      Log::Exception(e);
    }
  }
}

bool MainThreadDispatcher::IsMainThread() { return std::this_thread::get_id() == queue().mainThread; }
void MainThreadDispatcher::MarkMainThread() { queue().mainThread = std::this_thread::get_id(); }
size_t MainThreadDispatcher::pending() {
  std::lock_guard lock(queue().mutex);
  return queue().calls.size();
}

}  // namespace Platform
