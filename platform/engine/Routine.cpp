/*
 * Suspends routines and reports the exceptions that escape them. Each wait records in the
 * routine's own promise what it waits for and the frame it began.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Platform {

// Returning normally lets the coroutine go on to final_suspend, which marks it done, so the
// exception does not reach whoever resumed it.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception(std::string("unknown exception in a routine"));
  }
}

bool RoutineChildAwaiter::await_suspend(Routine::Handle self) {
  uint64_t id = Engine::current().StartChildRoutine(std::move(child));
  if (id == 0) return false;  // finished at once: carry on without a frame's pause
  auto& p = self.promise();
  p.wait = RoutineWait::Child;
  p.childId = id;
  // In frame 10 this stores 9, so the wait already looks one frame old.
  p.suspendFrame = Engine::current().time().frameCount - 1;  // may resume in this same routine phase
  return true;
}

namespace detail {

void SuspendRoutine(Routine::Handle h, RoutineWait wait, double resumeAt, std::function<bool()> condition) {
  auto& p = h.promise();
  p.wait = wait;
  p.resumeAt = resumeAt;
  p.condition = std::move(condition);
  // With no current engine, the frame recorded here and both clocks below fall back to 0.
  Engine* e = Engine::currentOrNull();
  p.suspendFrame = e != nullptr ? e->time().frameCount : 0;
}

double GameTimeNow() {
  Engine* e = Engine::currentOrNull();
  return e != nullptr ? e->time().time : 0.0;
}

double RealTimeNow() {
  Engine* e = Engine::currentOrNull();
  return e != nullptr ? e->time().realtimeSinceStartup : 0.0;
}

}  // namespace detail
}  // namespace Platform
