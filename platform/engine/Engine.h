#pragma once
// The frame runner and owner of every scene object. One Engine exists at a time (tests make one per case).
//
// Frame(dt) runs, in order:
//   1. systems' OnFrameStart (input), the time step, the main-thread dispatcher queue, scene loads/unloads that were
//      asked for, async waits that are due, systems' OnEarlyUpdate (UI events, which see this frame's time);
//   2. Start for behaviours that have not started;
//   3. fixed steps: for each, FixedUpdate on every behaviour, then systems' OnPhysicsStep (physics, trigger and
//      collision callbacks);
//   4. Start again for anything created in the fixed steps; Update;
//   5. routines; delayed calls (Invoke); systems' OnTweens; LateUpdate; end-of-frame routines;
//   6. the destroy queue (OnDisable, OnDestroy, free), dirty preferences saved, systems' OnFrameEnd (drawing).
// Objects and behaviours added during a pass are not visited by that pass. Everything runs on the main thread.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Platform {

class Behaviour;

struct EngineOptions {
  uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  void Frame(float unscaledDeltaTime);
  void Step(float deltaTime, int frames = 1);

  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void SendLowMemory();

  TimeState& time() { return time_; }

  template <class T>
  T& GetSystem() {
    if (T* found = FindSystem<T>()) return *found;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    systems_.push_back(std::move(owned));
    const size_t slot = SystemSlot<T>();
    if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
    systemBySlot_[slot] = raw;
    return *raw;
  }
  template <class T>
  T* FindSystem() {
    const size_t slot = SystemSlot<T>();
    return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
  }

  // The system hears OnHierarchyChanged / OnNoticedMove from now until the engine stops.
  void ListenToHierarchy(EngineSystem* system) { hierarchyListeners_.push_back(system); }
  void RaiseHierarchyChanged(GameObject* object) {
    for (EngineSystem* s : hierarchyListeners_) s->OnHierarchyChanged(object);
  }
  void RaiseNoticedMove(Transform* transform) {
    for (EngineSystem* s : hierarchyListeners_) s->OnNoticedMove(transform);
  }

  // Every live object in creation order (survivors and all scenes).
  std::vector<GameObject*> AllObjects() const;
  size_t objectCount() const { return objects_.size(); }

  // ---- used by the platform's own classes ----
  GameObject* CreateObject(std::string name, Transform* parent);
  void Destroy(Object* object, float delaySeconds);
  void BeginConstruction();
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }
  void OnComponentAdded(Component* component);
  void OnActiveChanged(GameObject* object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Behaviour* behaviour);
  void OnBehaviourFreed(Behaviour* behaviour);

  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(const Behaviour* owner);
  bool IsRoutineRunning(uint64_t id) const;
  uint64_t StartChildRoutine(Routine routine);  // 0 when the child already finished

  void AddInvoke(Behaviour* owner, const std::string& name, float delay, float repeat, std::function<void()> call);
  void CancelInvoke(const Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string& name) const;

  void AddAsyncWait(double realSeconds, std::coroutine_handle<> task);

  std::shared_ptr<AsyncOperation> QueueSceneLoad(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> QueueSceneUnload(const std::string& name);
  Scene activeScene() const;
  bool SetActiveScene(const std::string& name);
  Scene FindScene(const std::string& name) const;
  int loadedSceneCount() const;
  void MoveToSurvivors(GameObject* object);
  int targetScene() const;
  static constexpr int kSurvivorScene = -1;

 private:
  struct RoutineEntry {
    uint64_t id = 0;
    Handle<Behaviour> owner;
    Routine::Handle coroutine;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeEntry {
    Handle<Behaviour> owner;
    std::string name;
    double due = 0.0;
    float repeat = 0.0f;
    std::function<void()> call;
    bool done = false;
  };
  struct DelayedDestroy {
    Handle<Object> object;
    double due = 0.0;
  };
  struct AsyncWait {
    double due = 0.0;
    std::coroutine_handle<> task;
  };
  struct SceneRecord {
    int handle = 0;
    std::string name;
  };
  struct SceneOp {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;
  };

  void AdvanceTime(float unscaledDt);
  void RunFixedSteps();
  void RunStarts();
  // The behaviours one pass calls: started, enabled and not idle for that pass, in the order they were added. Freed
  // behaviours leave first (OnDisable, or their destructor), so an entry always points at a live one.
  struct PassEntry {
    uint64_t order = 0;
    Behaviour* behaviour = nullptr;
  };
  struct PassList {
    explicit PassList(uint8_t bit) : idleBit(bit) {}
    std::vector<PassEntry> entries;
    uint8_t idleBit;
    uint64_t edits = 0;  // moves whenever an entry joins or leaves
  };
  template <class F>
  void RunPass(PassList& list, F&& f);
  // The behaviour now runs (started and enabled) or no longer does; each pass list follows.
  void JoinPasses(Behaviour* b);
  void LeavePasses(Behaviour* b);
  void RunRoutines(bool endOfFrame);
  bool RoutineReady(const RoutineEntry& e, bool endOfFrame) const;
  void ResumeRoutine(RoutineEntry& e);
  void CollectRoutines();
  void RunInvokes();
  void RunAsyncWaits();
  void RunSceneOps();
  void BuildScene(SceneOp& op);
  void UnloadScene(const std::string& name);
  void ProcessDestroyQueue();
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Wake(Behaviour* b);
  void SendEnable(Behaviour* b);
  void SendDisable(Behaviour* b);
  void ActivateTree(GameObject* object);
  void DeactivateTree(GameObject* object);
  void FreeTree(GameObject* object);
  void DestroyEverything();

  static Engine* current_;

  TimeState time_;
  double fixedAccumulator_ = 0.0;
  std::map<uint32_t, std::unique_ptr<GameObject>> objects_;
  std::vector<Handle<Behaviour>> behaviours_;  // every behaviour, in the order added; freed ones pruned each frame
  uint64_t nextOrder_ = 0;  // the next behaviour's place in the order of passes
  PassList fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Handle<Behaviour>> pendingWake_;
  std::vector<Handle<Behaviour>> pendingStarts_;  // not started yet, in the order of behaviours_
  int startable_ = 0;                             // of those, how many are enabled (OnEnable sent)
  int constructionDepth_ = 0;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 0;
  Behaviour* currentRoutineOwner_ = nullptr;
  std::vector<InvokeEntry> invokes_;
  std::vector<AsyncWait> asyncWaits_;
  std::vector<SceneRecord> scenes_;
  std::vector<SceneOp> sceneOps_;
  int activeScene_ = 0;
  int buildingScene_ = 0;
  int nextSceneHandle_ = 1;
  // A system type's slot, the same in every engine, numbered the first time any engine asks for the type.
  static size_t NextSystemSlot();
  template <class T>
  static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // Systems by their type's slot: queries, rays and path searches ask for a system many times a step, and an index
  // is cheaper than hashing the type each time.
  std::vector<EngineSystem*> systemBySlot_;
  std::vector<EngineSystem*> hierarchyListeners_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* go : Engine::current().AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* go : Engine::current().AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace Platform
