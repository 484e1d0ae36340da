#include "scenes/SceneCatalog.h"

#include "platform/engine/SceneManager.h"

namespace Hoardmania::Scenes {

void SceneCatalog::RegisterAll() {
  Platform::SceneManager::RegisterScene(kLoadingScene, [] {});
}

}  // namespace Hoardmania::Scenes
