// Engine: routines, delayed calls and async waits.
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"

namespace Platform {

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine) {
  // The routine runs up to its first wait before this returns. An empty handle means there was
  // nothing to run or it has already stopped.
  if (!routine) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++nextRoutineId_;
  entry->owner = Handle<Behaviour>(owner);
  // The entry now owns the coroutine frame, and CollectRoutines destroys it.
  entry->coroutine = routine.Release();
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  ResumeRoutine(*raw);
  if (raw->stopped) return {};
  return {raw->id};
}

uint64_t Engine::StartChildRoutine(Routine routine) {
  // The child gets the owner of the routine now running, so stopping that owner's routines stops
  // the child too.
  RoutineHandle h = StartRoutine(currentRoutineOwner_, std::move(routine));
  return h.id;
}

void Engine::ResumeRoutine(RoutineEntry& e) {
  const uint64_t id = e.id;
  // Resumes nest when a routine starts another, so the previous owner is put back afterwards.
  Behaviour* previousOwner = currentRoutineOwner_;
  currentRoutineOwner_ = e.owner.get();
  // Keeps CollectRoutines from destroying the frame while its code is still executing, even if the
  // routine stops itself.
  e.running = true;
  e.coroutine.promise().wait = RoutineWait::None;
  e.coroutine.resume();
  currentRoutineOwner_ = previousOwner;
  // The entry may have moved in memory? No: entries are heap-allocated; but look it up by id for safety.
  for (auto& r : routines_) {
    if (r->id != id) continue;
    r->running = false;
    if (r->coroutine.promise().done) r->stopped = true;
    return;
  }
}

bool Engine::RoutineReady(const RoutineEntry& e, bool endOfFrame) const {
  const auto& p = e.coroutine.promise();
  // Settled before the frame test below, so an end-of-frame wait can finish in the frame it began;
  // other waits are held back from that pass.
  if (p.wait == RoutineWait::EndOfFrame) return endOfFrame;
  if (endOfFrame) return false;
  // Suspended in frame 10, a routine is not looked at again before frame 11, even for a wait of
  // zero seconds.
  if (p.suspendFrame >= time_.frameCount) return false;
  switch (p.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::Seconds: return time_.time + 1e-9 >= p.resumeAt;
    case RoutineWait::SecondsRealtime: return time_.realtimeSinceStartup + 1e-9 >= p.resumeAt;
    // A wait without a condition never becomes ready.
    case RoutineWait::Until: return p.condition && p.condition();
    // An id no longer in the list counts as not running, so the parent goes on whether the child
    // finished, was stopped or has been collected.
    case RoutineWait::Child: return !IsRoutineRunning(p.childId);
    case RoutineWait::None: return true;
    case RoutineWait::EndOfFrame: break;
  }
  return false;
}

void Engine::RunRoutines(bool endOfFrame) {
  // Routines started during the pass lie beyond this count and have already had their first run in
  // StartRoutine. Indexes are used because the vector may grow.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped || e->running) continue;
    if (!e->owner.IsUsable()) {
      e->stopped = true;
      continue;
    }
    if (!RoutineReady(*e, endOfFrame)) continue;
    ResumeRoutine(*e);
  }
  CollectRoutines();
}

void Engine::CollectRoutines() {
  for (auto& e : routines_) {
    // A routine stopped from inside its own code is still running, so its entry stays for a later
    // collection.
    if (!e->stopped || e->running) continue;
    if (e->coroutine) e->coroutine.destroy();
    e->coroutine = {};
  }
  std::erase_if(routines_, [](const auto& e) { return !e->coroutine && !e->running; });
}

// Only marks the entry, so routines can be stopped in the middle of RunRoutines without shifting
// its indexes.
void Engine::StopRoutine(uint64_t id) {
  for (auto& e : routines_)
    if (e->id == id) e->stopped = true;
}

void Engine::StopRoutinesOf(const Behaviour* owner) {
  for (auto& e : routines_)
    if (e->owner.get() == owner) e->stopped = true;
}

bool Engine::IsRoutineRunning(uint64_t id) const {
  for (const auto& e : routines_)
    if (e->id == id) return !e->stopped;
  return false;
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Behaviour* owner, const std::string& name, float delay, float repeat,
                       std::function<void()> call) {
  // A negative delay counts as 0: at time 5, a delay of -1 falls due at 5. A repeat of 0 or less
  // means a single call.
  invokes_.push_back({Handle<Behaviour>(owner), name, time_.time + std::max(0.0f, delay), repeat, std::move(call)});
}

// A null name cancels all calls of the owner. Entries are marked and leave the list at the end of
// RunInvokes.
void Engine::CancelInvoke(const Behaviour* owner, const std::string* name) {
  for (auto& inv : invokes_)
    if (inv.owner.get() == owner && (name == nullptr || inv.name == *name)) inv.done = true;
}

bool Engine::IsInvoking(const Behaviour* owner, const std::string& name) const {
  for (const auto& inv : invokes_)
    if (!inv.done && inv.owner.get() == owner && inv.name == name) return true;
  return false;
}

void Engine::RunInvokes() {
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].done) continue;
    if (!invokes_[i].owner.IsUsable()) {
      invokes_[i].done = true;
      continue;
    }
    if (invokes_[i].due > time_.time + 1e-9) continue;
    // Copied, because the call may add another invoke and so move the vector's storage.
    std::function<void()> call = invokes_[i].call;
    if (invokes_[i].repeat > 0.0f)
      invokes_[i].due = time_.time + invokes_[i].repeat;
    else
      invokes_[i].done = true;
    if (call) call();
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.done; });
}

// ---------------------------------------------------------------- async waits

void Engine::AddAsyncWait(double realSeconds, std::coroutine_handle<> task) {
  // Measured on the real-time clock, not on time_.time as delayed calls are.
  asyncWaits_.push_back({time_.realtimeSinceStartup + realSeconds, task});
}

void Engine::RunAsyncWaits() {
  std::vector<std::coroutine_handle<>> due;
  // Due tasks are collected and their entries emptied before any resume, since a resumed task may
  // wait again and add to asyncWaits_.
  for (auto& w : asyncWaits_)
    if (w.task && w.due <= time_.realtimeSinceStartup + 1e-9) due.push_back(std::exchange(w.task, {}));
  std::erase_if(asyncWaits_, [](const AsyncWait& w) { return !w.task; });
  for (auto task : due) task.resume();
}

}  // namespace Platform
