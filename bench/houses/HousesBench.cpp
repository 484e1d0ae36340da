// The whole city for 10 minutes of game time, every slot of every house seated and the spawner running, frame by
// frame at 60 frames a second: the median frame cost, at the game's spawn period and with ten times the street bots.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameLayers.h"
#include "scenes/SceneCatalog.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "world/BotsManager.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using namespace Platform;
using Ombrel::Building::HouseController;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 10 * 60 * 60;

// Seats a bot of the first definition in every slot of every house, both floors.
int FillEveryHouse() {
  const Ombrel::Data::BotDataSO* bot = Ombrel::GameData::Get()->botDataSOs.front();
  int seated = 0;
  for (HouseController* house : HouseController::GetAllHouse(true)) {
    for (auto* floor : {&house->slots, &house->slots2ndFloor}) {
      for (auto& slot : *floor) {
        if (!slot || !slot->IsFreeSlot()) continue;
        slot->SetSlotEvolution(bot);
        ++seated;
      }
    }
  }
  return seated;
}

void BM_FullCityTenMinutes(benchmark::State& state) {
  const float spawnFactor = static_cast<float>(state.range(0));
  Log::SetQuietInfo(true);
  const auto dir = std::filesystem::temp_directory_path() / "hm-houses-bench";
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  Hoardmania::Scenes::GameLayers::Install();
  for (auto _ : state) {
    Ombrel::PlayerData::Unload();
    Engine engine(EngineOptions{11});
    Hoardmania::Scenes::SceneCatalog::RegisterAll();
    SceneManager::LoadSceneAsync("LoadingScene");
    // The loading sequence adds the main scene a few frames in.
    for (int i = 0; i < 60 && !SceneManager::GetSceneByName("MainScene").IsValid(); ++i) engine.Frame(kFrame);
    engine.Step(kFrame, 2);
    Ombrel::Controller::BotsManager* spawner = Ombrel::Controller::BotsManager::Get();
    spawner->timeSpawnBot /= spawnFactor;
    const int seated = FillEveryHouse();

    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    double walking = 0.0;
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      engine.Frame(kFrame);
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      walking += static_cast<double>(spawner->activeBotCount());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + kFrames / 2, frameMs.end());
    state.counters["median_frame_ms"] = frameMs[kFrames / 2];
    state.counters["street_bots_walking"] = walking / kFrames;
    state.counters["seated_bots"] = seated;
    state.counters["spawned"] = static_cast<double>(spawner->spawnedCount);
    engine.SendApplicationQuit();
  }
  Ombrel::PlayerData::Unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullCityTenMinutes)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
