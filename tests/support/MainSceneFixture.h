#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameLayers.h"
#include "scenes/SceneCatalog.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/SaveTool.h"
#include "world/BotsManager.h"
#include "world/HouseController.h"

namespace HousesTest {

// The whole game started as the runner starts it: the loading scene, which adds the main scene behind it, with saves
// written to a private data folder. Restart() ends the run through the quit path and starts a new one on the same
// folder.
class MainSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps suites run at once from several checkouts on one machine out of each other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("hm-houses-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Hoardmania::Scenes::GameLayers::Install();
    Platform::Application::SetPersistentDataPath(dir.string());
    Ombrel::SaveTool::Install();
    Start();
  }
  void TearDown() override {
    Stop();
    std::filesystem::remove_all(dir);
  }
  void Start() {
    Platform::PlayerPrefs::Reload();
    Ombrel::SaveTool::ResetRunState();
    Ombrel::PlayerData::Unload();
    Ombrel::GameData::nextForcedSpawn.clear();
    engine = std::make_unique<Platform::Engine>(Platform::EngineOptions{seed});
    Hoardmania::Scenes::SceneCatalog::RegisterAll();
    Platform::SceneManager::LoadSceneAsync("LoadingScene");
    // The loading sequence asks for the main scene a few frames in; two more frames let it wake and start.
    for (int i = 0; i < kFramesToMainScene && !Platform::SceneManager::GetSceneByName("MainScene").IsValid(); ++i)
      engine->Step(kFrame);
    engine->Step(kFrame, 2);
  }
  void Stop() {
    if (!engine) return;
    engine->SendApplicationQuit();
    engine.reset();
    Ombrel::PlayerData::Unload();
  }
  void Restart() {
    Stop();
    Start();
  }
  void Run(float seconds) { engine->Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }

  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kFramesToMainScene = 10;
  uint64_t seed = 7;
  std::filesystem::path dir;
  std::unique_ptr<Platform::Engine> engine;
};

}  // namespace HousesTest
