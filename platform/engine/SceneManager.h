#pragma once
// Scenes are builder functions registered by name (the scenes/ folder fills them). Loading is asynchronous: the scene
// is built at the start of the next frame (its objects wake when the build ends), and the operation reports done one
// frame later. Single mode unloads every other scene first, except the survivors' scene (DontDestroyOnLoad). Unloading
// destroys the scene's root objects at the end of the frame it runs in and reports done the frame after.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

namespace Platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;
  std::string name;
  bool isLoaded = false;
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene& o) const { return handle == o.handle; }
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void RegisterScene(const std::string& name, Builder builder);

  // nullptr (and an error in the log) for a scene name that was never registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(const std::string& name);
  static Scene GetSceneByName(const std::string& name);
  static int sceneCount();
  // Moves a root object (or the root of the given object) to the scene that is never unloaded.
  static void DontDestroyOnLoad(GameObject* object);

  static Event<const Scene&, LoadSceneMode>& sceneLoaded();
  static Event<const Scene&>& sceneUnloaded();
};

}  // namespace Platform
