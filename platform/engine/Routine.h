#pragma once
// Routines: C++20 coroutines that a Behaviour starts and owns.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   RoutineHandle h = StartRoutine(Blink());
//
// StartRoutine runs the body at once up to its first co_await. Waits resume in the routine phase of a later frame
// (after Update), WaitForEndOfFrame in the end-of-frame phase of the same frame. WaitForSeconds counts game time
// (scaled; paused at time scale 0), WaitForSecondsRealtime counts real time. `co_await OtherRoutine()` runs the other
// routine as a child and resumes when it has finished. A routine stops when its owner is destroyed or its object is
// deactivated, or through StopRoutine; stopping one that already ended (or stopping twice) does nothing. An exception
// escaping a routine is logged and ends that routine only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Platform {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, Child };

struct RoutineChildAwaiter;

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0.0;
    int64_t suspendFrame = 0;
    std::function<bool()> condition;
    uint64_t childId = 0;
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    // `co_await Child()` inside a routine.
    RoutineChildAwaiter await_transform(Routine child);
    template <class A>
    A&& await_transform(A&& awaitable) {
      return std::forward<A>(awaitable);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutineChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine child) {
  return RoutineChildAwaiter{std::move(child)};
}

// Identifies a started routine; default-constructed means none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Common suspend step of the simple waits: records what to wait for and when the wait began.
void SuspendRoutine(Routine::Handle h, RoutineWait wait, double resumeAt, std::function<bool()> condition);
double GameTimeNow();
double RealTimeNow();
}  // namespace detail

struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, RoutineWait::NextFrame, 0, {}); }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, RoutineWait::EndOfFrame, 0, {}); }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds = 0.0f;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendRoutine(h, RoutineWait::Seconds, detail::GameTimeNow() + seconds, {});
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendRoutine(h, RoutineWait::SecondsRealtime, detail::RealTimeNow() + seconds, {});
  }
  void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, RoutineWait::Until, 0, condition); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto c = condition;
    detail::SuspendRoutine(h, RoutineWait::Until, 0, [c] { return !c(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace Platform
