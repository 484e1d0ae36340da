// Engine: scene loads and unloads.
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRegistry.h"

namespace Platform {

// ---------------------------------------------------------------- scenes

std::shared_ptr<AsyncOperation> Engine::QueueSceneLoad(const std::string& name, LoadSceneMode mode) {
  // An unknown name gives nullptr rather than a failed operation, so callers must test the result.
  if (!SceneRegistry::Has(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Nothing is built yet: the entry waits at stage 0 for RunSceneOps.
  sceneOps_.push_back({true, name, mode, op, 0});
  return op;
}

std::shared_ptr<AsyncOperation> Engine::QueueSceneUnload(const std::string& name) {
  if (!FindScene(name).IsValid()) {
    Log::Warning("Scene '" + name + "' is not loaded and cannot be unloaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The mode is not read for an unload. If the scene is gone by the time this runs, UnloadScene
  // does nothing and the operation still completes.
  sceneOps_.push_back({false, name, LoadSceneMode::Additive, op, 0});
  return op;
}

// Each operation takes two calls: the first does the work at progress 0.9, the next sets 1.0 and
// isDone and calls completed.
void Engine::RunSceneOps() {
  // Taken out first, so operations queued by callbacks land in the emptied list and wait for the
  // next call.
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
    // A copy, because UnloadScene erases from scenes_ while this loop runs.
    auto loaded = scenes_;
    for (const auto& s : loaded) UnloadScene(s.name);
  }
  SceneRecord rec{nextSceneHandle_++, op.name};
  // Recorded before building, so code run by the build can already find the scene.
  scenes_.push_back(rec);
  if (activeScene_ == 0 || op.mode == LoadSceneMode::Single) activeScene_ = rec.handle;
  int previousBuilding = buildingScene_;
  buildingScene_ = rec.handle;
  BeginConstruction();
  try {
    SceneRegistry::Build(op.name);
  } catch (const std::exception& e) {
    // Objects made before the throw stay, and the steps below still run, which keeps the
    // construction depth balanced.
    Log::Exception(e);
  }
  // The queued Awake calls run here, before buildingScene_ is restored, so objects they create
  // also belong to this scene, even in an additive load.
  EndConstruction();
  buildingScene_ = previousBuilding;
  Scene scene{rec.handle, rec.name, true};
  SceneManager::sceneLoaded().Invoke(scene, op.mode);
}

void Engine::UnloadScene(const std::string& name) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneRecord& s) { return s.name == name; });
  if (it == scenes_.end()) return;
  const int handle = it->handle;
  // Copied out first, since the erase below invalidates the iterator.
  Scene scene{handle, it->name, false};
  scenes_.erase(it);
  // Only roots are asked for, as children go with them. Destroy just queues, so sceneUnloaded
  // handlers run before the objects are freed.
  for (GameObject* go : AllObjects())
    if (go->scene_ == handle && go->transform()->parent() == nullptr) Destroy(go, 0.0f);
  // The oldest scene left takes over: with 1, 2 and 3 loaded and 1 active, unloading 1 makes 2
  // active.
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
  // An unknown name leaves the active scene as it was.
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
  // The whole tree moves from its root, because UnloadScene looks at the root's scene; marking
  // only the object would not keep it alive.
  Transform* root = object->transform()->root();
  root->gameObject()->SetSceneRecursive(kSurvivorScene);
}

}  // namespace Platform
