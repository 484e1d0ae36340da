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

Engine::Engine(EngineOptions options) {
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
  RunPass(updaters_, Behaviour::kIdleUpdate, [](Behaviour* b) { b->Update(); });
  RunRoutines(false);
  RunInvokes();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
  RunPass(lateUpdaters_, Behaviour::kIdleLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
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
    RunPass(fixedUpdaters_, Behaviour::kIdleFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(static_cast<float>(step));
    time_.inFixedStep = false;
  }
}

// Each pass walks its own list in the order behaviours were added. A behaviour whose pass turned out to be the empty
// default leaves that list, and freed ones are dropped, after the pass.
template <class F>
void Engine::RunPass(std::vector<Handle<Behaviour>>& list, uint8_t idleBit, F&& f) {
  const size_t count = list.size();
  bool prune = false;
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i].get();
    if (b == nullptr) {
      prune = true;
      continue;
    }
    if (!b->started_ || !b->enableSent_) continue;
    f(b);
    if ((b->idlePasses_ & idleBit) != 0) prune = true;
  }
  if (!prune) return;
  std::erase_if(list, [idleBit](const Handle<Behaviour>& h) {
    const Behaviour* b = h.get();
    return b == nullptr || (b->idlePasses_ & idleBit) != 0;
  });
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
