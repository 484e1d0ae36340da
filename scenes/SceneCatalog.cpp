/*
 * Connects scene and template names to their builders and reports on the running city. RegisterAll
 * hands over builder functions, and the loading scene's objects are made when that scene is built,
 * not at registration. DescribeCity reads the live managers and changes nothing, so it can be
 * called at any moment, also before those managers exist.
 */
#include "scenes/SceneCatalog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/AdPopupTemplates.h"
#include "scenes/AdsServices.h"
#include "scenes/AudioService.h"
#include "scenes/CategoryPopupTemplate.h"
#include "scenes/ContentMaterials.h"
#include "scenes/ContentSprites.h"
#include "scenes/ItemsPopupTemplate.h"
#include "scenes/LoadingScreen.h"
#include "npc/NPCManager.h"
#include "scenes/MainScene.h"
#include "scenes/ShopPopupTemplate.h"
#include "scenes/SmallPopupTemplates.h"
#include "world/BotsManager.h"
#include "world/HouseController.h"
#include "world/SlotController.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "state/GameOptimize.h"
#include "state/GameSave.h"

namespace Hoardmania::Scenes {

namespace {

// The registry must be there from the loading scene's first frame and outlive that scene; so must the audio service,
// which the registry's first frame asks for the background music.
void BuildLoadingScene() {
  AudioService::Build();
  Platform::GameObject* registry = Platform::GameObject::Create("GameData");
  // The registry is configured before GameSave joins it on the same object, so GameSave finds the
  // content in place.
  Ombrel::ContentLibrary::Configure(*registry->AddComponent<Ombrel::GameData>());
  registry->AddComponent<Ombrel::Controller::GameSave>();
  Platform::SceneManager::DontDestroyOnLoad(registry);
  Platform::GameObject::Create("GameOptimize")->AddComponent<Ombrel::Helper::GameOptimize>();
  AdsServices::Build();
  LoadingScreen::Build();
}

}  // namespace

void SceneCatalog::RegisterAll() {
  SmallPopupTemplates::Register();
  Platform::SceneManager::RegisterScene(kLoadingScene, BuildLoadingScene);
  // Content sprites go before the shop, whose Register looks up icons in the sprite atlas straight
  // away.
  ContentSprites::Register();
  ContentMaterials::Register();
  AdPopupTemplates::Register();
  CategoryPopupTemplate::Register();
  ItemsPopupTemplate::Register();
  // This call also reads the shop's stock file, so the content location has to be known by now.
  ShopPopupTemplate::Register();
  MainScene::Register();
}

std::string SceneCatalog::DescribeCity() {
  auto* spawner = Ombrel::Controller::BotsManager::Get();
  if (spawner == nullptr) return "";
  int seated = 0;
  // Without a player's house the count stays 0 and the rest of the line is still written. Empty
  // slot entries are skipped, and a slot counts when a bot is set on it.
  if (auto* home = Ombrel::Building::HouseController::GetPlayerHouse()) {
    for (const auto* list : {&home->slots, &home->slots2ndFloor})
      for (const auto& slot : *list)
        if (slot && slot->botAtSlot) ++seated;
  }
  std::string rivals;
  // The separator belongs to the rivals' part, so without an NPCManager the line ends cleanly
  // after "in the player's house".
  if (const auto* manager = Ombrel::NPC::NPCManager::Instance()) rivals = "; " + manager->Describe();
  return "street bots " + std::to_string(spawner->spawnedCount) + " spawned, " +
         std::to_string(spawner->returnedCount) + " back in the pool, " + std::to_string(spawner->activeBotCount()) +
         " walking; " + std::to_string(seated) + " seated in the player's house" + rivals;
}

}  // namespace Hoardmania::Scenes
