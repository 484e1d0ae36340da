#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneRegistry.h"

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
  systemIndex_.clear();
  while (!systems_.empty()) systems_.pop_back();  // newest first: later systems may lean on earlier ones
  current_ = nullptr;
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
  ForEachLiveBehaviour([](Behaviour* b) { b->Update(); });
  RunRoutines(false);
  RunInvokes();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
  ForEachLiveBehaviour([](Behaviour* b) { b->LateUpdate(); });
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
    ForEachLiveBehaviour([](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(static_cast<float>(step));
    time_.inFixedStep = false;
  }
}

template <class F>
void Engine::ForEachLiveBehaviour(F&& f) {
  const size_t count = behaviours_.size();
  bool sawDead = false;
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b == nullptr) {
      sawDead = true;
      continue;
    }
    if (!b->started_ || !b->enableSent_) continue;
    f(b);
  }
  if (sawDead)
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), [](const auto& h) { return !h; }),
                      behaviours_.end());
}

void Engine::RunStarts() {
  // Start may create objects that need their own Start in this same pass; loop until none is left.
  for (int guard = 0; guard < 16; ++guard) {
    bool any = false;
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = behaviours_[i].get();
      if (b == nullptr || b->started_ || !b->enableSent_) continue;
      b->started_ = true;
      any = true;
      b->Start();
    }
    if (!any) return;
  }
}

// ---------------------------------------------------------------- objects and lifecycle

int Engine::targetScene() const { return buildingScene_ != 0 ? buildingScene_ : activeScene_; }

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->scene_ = targetScene();
  objects_[go->GetInstanceID()] = std::move(owned);
  if (parent != nullptr) go->transform()->SetParent(parent, false);
  return go;
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
  if (constructionDepth_ == 0) return;
  if (--constructionDepth_ > 0) return;
  auto pending = std::move(pendingWake_);
  pendingWake_.clear();
  for (auto& h : pending)
    if (Behaviour* b = h.get()) Wake(b);
}

void Engine::OnComponentAdded(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (b == nullptr) return;
  behaviours_.emplace_back(b);
  if (constructing()) {
    pendingWake_.emplace_back(b);
    return;
  }
  Wake(b);
}

void Engine::Wake(Behaviour* b) {
  if (!b->gameObject()->activeInHierarchy()) return;
  Handle<Behaviour> h(b);
  if (!b->awoken_) {
    b->awoken_ = true;
    b->Awake();
  }
  if (h && b->enabled_ && b->gameObject()->activeInHierarchy()) SendEnable(b);
}

void Engine::SendEnable(Behaviour* b) {
  if (b->enableSent_ || b->IsDestroying()) return;
  b->enableSent_ = true;
  b->OnEnable();
}

void Engine::SendDisable(Behaviour* b) {
  if (!b->enableSent_) return;
  b->enableSent_ = false;
  b->OnDisable();
}

void Engine::OnEnabledChanged(Behaviour* b) {
  if (!b->awoken_) return;
  if (b->enabled_ && b->gameObject()->activeInHierarchy())
    SendEnable(b);
  else
    SendDisable(b);
}

void Engine::OnActiveChanged(GameObject* object, bool wasActive) {
  bool nowActive = object->activeInHierarchy();
  if (wasActive == nowActive) return;
  if (nowActive)
    ActivateTree(object);
  else
    DeactivateTree(object);
}

void Engine::ActivateTree(GameObject* object) {
  Handle<GameObject> self(object);
  for (auto* b : object->GetComponents<Behaviour>()) {
    Handle<Behaviour> hb(b);
    if (constructing() && !b->awoken_) {
      pendingWake_.push_back(hb);
      continue;
    }
    if (!hb || !object->activeInHierarchy()) return;
    Wake(b);
  }
  if (!self) return;
  auto children = object->transform()->children();
  for (Transform* child : children) {
    Handle<Transform> hc(child);
    if (hc && child->gameObject()->activeSelf() && object->activeInHierarchy()) ActivateTree(child->gameObject());
  }
}

void Engine::DeactivateTree(GameObject* object) {
  for (auto* b : object->GetComponents<Behaviour>()) {
    StopRoutinesOf(b);
    SendDisable(b);
  }
  auto children = object->transform()->children();
  for (Transform* child : children) {
    Handle<Transform> hc(child);
    if (hc && child->gameObject()->activeSelf()) DeactivateTree(child->gameObject());
  }
}

void Engine::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->destroying_) return;
  if (delaySeconds > 0.0f) {
    delayedDestroys_.push_back({Handle<Object>(object), time_.time + delaySeconds});
    return;
  }
  object->destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::ProcessDestroyQueue() {
  for (auto& d : delayedDestroys_) {
    if (!d.object || d.due > time_.time) continue;
    Destroy(d.object.get(), 0.0f);
    d.object.Reset();
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i].get();
    if (o == nullptr) continue;
    if (auto* go = dynamic_cast<GameObject*>(o))
      DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(c);
  }
  destroyQueue_.clear();
  CollectRoutines();
}

namespace {
void MarkTree(GameObject* go, std::vector<Handle<GameObject>>& out) {
  out.emplace_back(go);
  for (Transform* child : go->transform()->children()) MarkTree(child->gameObject(), out);
}
}  // namespace

void Engine::DestroyObjectNow(GameObject* object) {
  std::vector<Handle<GameObject>> tree;
  MarkTree(object, tree);
  for (auto& h : tree)
    if (h) h->destroying_ = true;
  for (auto& h : tree) {
    if (!h) continue;
    for (auto* b : h->GetComponents<Behaviour>()) {
      StopRoutinesOf(b);
      CancelInvoke(b, nullptr);
      SendDisable(b);
    }
  }
  for (auto& h : tree) {
    if (!h) continue;
    for (auto* b : h->GetComponents<Behaviour>()) {
      if (!b->awoken_) continue;
      b->awoken_ = false;
      b->OnDestroy();
    }
  }
  if (!object->transform() || object != tree.front().get()) return;
  if (Transform* parent = object->transform()->parent()) parent->RemoveChild(object->transform());
  object->transform()->parent_ = nullptr;
  FreeTree(object);
}

void Engine::FreeTree(GameObject* object) {
  auto children = object->transform()->children();
  for (Transform* child : children) FreeTree(child->gameObject());
  objects_.erase(object->GetInstanceID());
}

void Engine::DestroyComponentNow(Component* component) {
  GameObject* go = component->gameObject();
  if (go == nullptr) return;
  if (component == go->transform()) {
    Log::Error("A Transform cannot be destroyed on its own; destroy the GameObject instead");
    component->destroying_ = false;
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    StopRoutinesOf(b);
    CancelInvoke(b, nullptr);
    SendDisable(b);
    if (b->awoken_) {
      b->awoken_ = false;
      b->OnDestroy();
    }
  }
  auto owned = go->Detach(component);
  owned.reset();
}

void Engine::DestroyEverything() {
  for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
    for (GameObject* go : AllObjects())
      if (go->transform()->parent() == nullptr) Destroy(go, 0.0f);
    delayedDestroys_.clear();
    ProcessDestroyQueue();
  }
  objects_.clear();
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

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++nextRoutineId_;
  entry->owner = Handle<Behaviour>(owner);
  entry->coroutine = routine.Release();
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  ResumeRoutine(*raw);
  if (raw->stopped) return {};
  return {raw->id};
}

uint64_t Engine::StartChildRoutine(Routine routine) {
  RoutineHandle h = StartRoutine(currentRoutineOwner_, std::move(routine));
  return h.id;
}

void Engine::ResumeRoutine(RoutineEntry& e) {
  const uint64_t id = e.id;
  Behaviour* previousOwner = currentRoutineOwner_;
  currentRoutineOwner_ = e.owner.get();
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
  if (p.wait == RoutineWait::EndOfFrame) return endOfFrame;
  if (endOfFrame) return false;
  if (p.suspendFrame >= time_.frameCount) return false;
  switch (p.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::Seconds: return time_.time + 1e-9 >= p.resumeAt;
    case RoutineWait::SecondsRealtime: return time_.realtimeSinceStartup + 1e-9 >= p.resumeAt;
    case RoutineWait::Until: return p.condition && p.condition();
    case RoutineWait::Child: return !IsRoutineRunning(p.childId);
    case RoutineWait::None: return true;
    case RoutineWait::EndOfFrame: break;
  }
  return false;
}

void Engine::RunRoutines(bool endOfFrame) {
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
    if (!e->stopped || e->running) continue;
    if (e->coroutine) e->coroutine.destroy();
    e->coroutine = {};
  }
  std::erase_if(routines_, [](const auto& e) { return !e->coroutine && !e->running; });
}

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
  invokes_.push_back({Handle<Behaviour>(owner), name, time_.time + std::max(0.0f, delay), repeat, std::move(call)});
}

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
  asyncWaits_.push_back({time_.realtimeSinceStartup + realSeconds, task});
}

void Engine::RunAsyncWaits() {
  std::vector<std::coroutine_handle<>> due;
  for (auto& w : asyncWaits_)
    if (w.task && w.due <= time_.realtimeSinceStartup + 1e-9) due.push_back(std::exchange(w.task, {}));
  std::erase_if(asyncWaits_, [](const AsyncWait& w) { return !w.task; });
  for (auto task : due) task.resume();
}

// ---------------------------------------------------------------- scenes

std::shared_ptr<AsyncOperation> Engine::QueueSceneLoad(const std::string& name, LoadSceneMode mode) {
  if (!SceneRegistry::Has(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  sceneOps_.push_back({true, name, mode, op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> Engine::QueueSceneUnload(const std::string& name) {
  if (!FindScene(name).IsValid()) {
    Log::Warning("Scene '" + name + "' is not loaded and cannot be unloaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  sceneOps_.push_back({false, name, LoadSceneMode::Additive, op, 0});
  return op;
}

void Engine::RunSceneOps() {
  auto ops = std::move(sceneOps_);
  sceneOps_.clear();
  std::vector<SceneOp> keep;
  for (auto& op : ops) {
    if (op.stage == 0) {
      op.stage = 1;
      op.op->progress = 0.9f;
      if (op.load)
        BuildScene(op);
      else
        UnloadScene(op.name);
      keep.push_back(std::move(op));
      continue;
    }
    op.op->progress = 1.0f;
    op.op->isDone = true;
    if (op.op->completed) op.op->completed();
  }
  for (auto& op : keep) sceneOps_.push_back(std::move(op));
}

void Engine::BuildScene(SceneOp& op) {
  if (op.mode == LoadSceneMode::Single) {
    auto loaded = scenes_;
    for (const auto& s : loaded) UnloadScene(s.name);
  }
  SceneRecord rec{nextSceneHandle_++, op.name};
  scenes_.push_back(rec);
  if (activeScene_ == 0 || op.mode == LoadSceneMode::Single) activeScene_ = rec.handle;
  int previousBuilding = buildingScene_;
  buildingScene_ = rec.handle;
  BeginConstruction();
  try {
    SceneRegistry::Build(op.name);
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
  EndConstruction();
  buildingScene_ = previousBuilding;
  Scene scene{rec.handle, rec.name, true};
  SceneManager::sceneLoaded().Invoke(scene, op.mode);
}

void Engine::UnloadScene(const std::string& name) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneRecord& s) { return s.name == name; });
  if (it == scenes_.end()) return;
  const int handle = it->handle;
  Scene scene{handle, it->name, false};
  scenes_.erase(it);
  for (GameObject* go : AllObjects())
    if (go->scene_ == handle && go->transform()->parent() == nullptr) Destroy(go, 0.0f);
  if (activeScene_ == handle) activeScene_ = scenes_.empty() ? 0 : scenes_.front().handle;
  SceneManager::sceneUnloaded().Invoke(scene);
}

Scene Engine::activeScene() const {
  for (const auto& s : scenes_)
    if (s.handle == activeScene_) return {s.handle, s.name, true};
  return {};
}

bool Engine::SetActiveScene(const std::string& name) {
  Scene s = FindScene(name);
  if (!s.IsValid()) return false;
  activeScene_ = s.handle;
  return true;
}

Scene Engine::FindScene(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return {s.handle, s.name, true};
  return {};
}

int Engine::loadedSceneCount() const { return static_cast<int>(scenes_.size()); }

void Engine::MoveToSurvivors(GameObject* object) {
  if (object == nullptr) return;
  Transform* root = object->transform()->root();
  root->gameObject()->SetSceneRecursive(kSurvivorScene);
}

}  // namespace Platform
