#pragma once
// The simulated platform answers after a delay of real time on a thread of its own, joined at once (deterministic).
#include <functional>
#include <thread>

#include "platform/engine/AsyncTask.h"

namespace Platform::Sdk::detail {

inline AsyncTask AnswerOnOwnThread(float seconds, std::function<void()> step) {
  co_await Async::Delay(seconds);
  std::thread worker(step);
  worker.join();
}

}  // namespace Platform::Sdk::detail
