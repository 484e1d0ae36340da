#include "scenes/SceneCatalog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "state/GameOptimize.h"
#include "state/GameSave.h"

namespace Hoardmania::Scenes {

namespace {

// The registry must be there from the loading scene's first frame and outlive that scene.
void BuildLoadingScene() {
  Platform::GameObject* registry = Platform::GameObject::Create("GameData");
  Ombrel::ContentLibrary::Configure(*registry->AddComponent<Ombrel::GameData>());
  registry->AddComponent<Ombrel::Controller::GameSave>();
  Platform::SceneManager::DontDestroyOnLoad(registry);
  Platform::GameObject::Create("GameOptimize")->AddComponent<Ombrel::Helper::GameOptimize>();
}

}  // namespace

void SceneCatalog::RegisterAll() { Platform::SceneManager::RegisterScene(kLoadingScene, BuildLoadingScene); }

}  // namespace Hoardmania::Scenes
