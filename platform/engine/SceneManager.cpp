/*
 * Keeps the table of scene builders and forwards the other scene calls to the current engine. A
 * builder goes in through RegisterScene or SceneRegistry and runs when Build looks its name up.
 * Loading, unloading and active-scene calls go straight to Engine::current(), while registering
 * touches no engine. The table and the two events are function-local statics shared by the whole
 * process.
 */
#include "platform/engine/SceneManager.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneRegistry.h"

namespace Platform {

namespace {
// Built on first use, so a registration made during static initialization finds a constructed map.
std::map<std::string, std::function<void()>>& builders() {
  static std::map<std::string, std::function<void()>> b;
  return b;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, std::function<void()> builder) {
  // Registering a name again replaces its earlier builder.
  builders()[name] = std::move(builder);
}
bool SceneRegistry::Has(const std::string& name) { return builders().count(name) > 0; }
void SceneRegistry::Build(const std::string& name) {
  auto it = builders().find(name);
  // An unknown name or an empty builder does nothing; calling an empty std::function would throw.
  if (it != builders().end() && it->second) it->second();
}
void SceneRegistry::Clear() { builders().clear(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  SceneRegistry::Register(name, std::move(builder));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Engine::current().QueueSceneLoad(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return Engine::current().QueueSceneUnload(name);
}
Scene SceneManager::GetActiveScene() { return Engine::current().activeScene(); }
bool SceneManager::SetActiveScene(const std::string& name) { return Engine::current().SetActiveScene(name); }
Scene SceneManager::GetSceneByName(const std::string& name) { return Engine::current().FindScene(name); }
int SceneManager::sceneCount() { return Engine::current().loadedSceneCount(); }
void SceneManager::DontDestroyOnLoad(GameObject* object) { Engine::current().MoveToSurvivors(object); }

Event<const Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
  static Event<const Scene&, LoadSceneMode> e;
  return e;
}
Event<const Scene&>& SceneManager::sceneUnloaded() {
  static Event<const Scene&> e;
  return e;
}

}  // namespace Platform
