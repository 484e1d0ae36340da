#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"

namespace Platform {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : fixedUpdaters_(Behaviour::kIdleFixedUpdate),
      updaters_(Behaviour::kIdleUpdate),
      lateUpdaters_(Behaviour::kIdleLateUpdate) {
  if (current_ != nullptr) throw std::logic_error("an Engine is already running");
  current_ = this;
  time_.fixedDeltaTime = options.fixedDeltaTime;
  Random::InitState(options.seed);
  MainThreadDispatcher::MarkMainThread();
  Application::ClearQuitRequest();
}

Engine::~Engine() {
  DestroyEverything();
  for (auto& e : routines_)
    if (e->coroutine) e->coroutine.destroy();
  routines_.clear();
  for (auto& w : asyncWaits_)
    if (w.task) w.task.destroy();
  asyncWaits_.clear();
  systemBySlot_.clear();
  hierarchyListeners_.clear();
  while (!systems_.empty()) systems_.pop_back();  // newest first: later systems may lean on earlier ones
  current_ = nullptr;
}

size_t Engine::NextSystemSlot() {
  static size_t next = 0;
  return next++;
}

Engine& Engine::current() {
  if (current_ == nullptr) throw std::logic_error("no Engine is running");
  return *current_;
}

Engine* Engine::currentOrNull() { return current_; }

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& [id, go] : objects_) out.push_back(go.get());
  return out;
}

// ---------------------------------------------------------------- frame

void Engine::Step(float deltaTime, int frames) {
  for (int i = 0; i < frames; ++i) Frame(deltaTime);
}

void Engine::Frame(float unscaledDt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();
  AdvanceTime(unscaledDt);
  MainThreadDispatcher::Drain();
  RunSceneOps();
  RunAsyncWaits();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEarlyUpdate();
  RunStarts();
  RunFixedSteps();
  RunStarts();
  RunPass(updaters_, [](Behaviour* b) { b->Update(); });
  RunRoutines(false);
  RunInvokes();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
  RunPass(lateUpdaters_, [](Behaviour* b) { b->LateUpdate(); });
  RunRoutines(true);
  ProcessDestroyQueue();
  if (PlayerPrefs::dirty()) PlayerPrefs::Save();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
}

void Engine::AdvanceTime(float unscaledDt) {
  if (unscaledDt < 0.0f) unscaledDt = 0.0f;
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDt;
  time_.realtimeSinceStartup += unscaledDt;
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += std::min<double>(time_.deltaTime, time_.maximumDeltaTime);
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    RunPass(fixedUpdaters_, [](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(static_cast<float>(step));
    time_.inFixedStep = false;
  }
}

namespace {
// The first entry at or after the given place in the order.
template <class Entries>
auto PassPlace(Entries& entries, uint64_t order) {
  return std::lower_bound(entries.begin(), entries.end(), order,
                          [](const auto& x, uint64_t o) { return x.order < o; });
}
}  // namespace

// Each pass walks its own list in the order behaviours were added, visiting only those that were added before the
// pass began and that run when their turn comes: one enabled mid-pass is visited if its place is still ahead, one
// disabled mid-pass is not. A behaviour whose pass turned out to be the empty default leaves that list after the pass.
template <class F>
void Engine::RunPass(PassList& list, F&& f) {
  const uint64_t end = nextOrder_;
  const uint8_t idleBit = list.idleBit;
  bool idle = false;
  size_t i = 0;
  while (i < list.entries.size()) {
    const PassEntry e = list.entries[i];
    if (e.order >= end) break;
    const uint64_t edits = list.edits;
    f(e.behaviour);
    idle = idle || (e.behaviour->idlePasses_ & idleBit) != 0;
    i = list.edits == edits ? i + 1 : static_cast<size_t>(PassPlace(list.entries, e.order + 1) - list.entries.begin());
  }
  if (!idle) return;
  std::erase_if(list.entries, [idleBit](const PassEntry& x) { return (x.behaviour->idlePasses_ & idleBit) != 0; });
}

void Engine::JoinPasses(Behaviour* b) {
  for (PassList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    if ((b->idlePasses_ & list->idleBit) != 0) continue;
    auto at = PassPlace(list->entries, b->order_);
    if (at != list->entries.end() && at->order == b->order_) continue;
    list->entries.insert(at, {b->order_, b});
    ++list->edits;
  }
}

void Engine::OnBehaviourFreed(Behaviour* b) { LeavePasses(b); }

void Engine::LeavePasses(Behaviour* b) {
  for (PassList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    auto at = PassPlace(list->entries, b->order_);
    if (at == list->entries.end() || at->behaviour != b) continue;
    list->entries.erase(at);
    ++list->edits;
  }
}

void Engine::RunStarts() {
  // Start may create objects that need their own Start in this same pass; loop until none is left. Only behaviours
  // that never started are looked at: a disabled one waits in the list until it is enabled. Most frames nothing is
  // waiting to start (pooled objects sit disabled in the list), which the count of enabled, unstarted ones tells.
  for (int guard = 0; guard < 16 && startable_ > 0; ++guard) {
    bool any = false;
    const size_t count = pendingStarts_.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = pendingStarts_[i].get();
      if (b == nullptr || b->started_ || !b->enableSent_) continue;
      b->started_ = true;
      JoinPasses(b);
      any = true;
      b->Start();
    }
    std::erase_if(pendingStarts_, [](const Handle<Behaviour>& h) {
      const Behaviour* b = h.get();
      return b == nullptr || b->started_;
    });
    startable_ = static_cast<int>(std::count_if(pendingStarts_.begin(), pendingStarts_.end(), [](const auto& h) {
      const Behaviour* b = h.get();
      return b != nullptr && b->enableSent_;
    }));
    if (!any) return;
  }
}

// ---------------------------------------------------------------- application notifications

void Engine::SendApplicationPause(bool paused) {
  std::vector<Handle<Behaviour>> snapshot = behaviours_;
  for (auto& h : snapshot)
    if (Behaviour* b = h.get(); b != nullptr && b->awoken_) b->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
  std::vector<Handle<Behaviour>> snapshot = behaviours_;
  for (auto& h : snapshot)
    if (Behaviour* b = h.get(); b != nullptr && b->awoken_) b->OnApplicationQuit();
  if (PlayerPrefs::dirty()) PlayerPrefs::Save();
}

void Engine::SendLowMemory() { Application::lowMemory().Invoke(); }

}  // namespace Platform
