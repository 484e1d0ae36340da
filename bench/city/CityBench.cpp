// The real main scene, headless, for 10 minutes of game time at 60 frames a second: every house full, the spawner on
// at 1x, 10x, 30x and 100x its street traffic, all in one run. Each run reports the median frame, game seconds per
// wall second and, against the 1x run, what one more walking street bot costs a frame. BM_StartUp splits the time
// from the loading scene to the first city frame, and bakes the city's navigation mesh again to show its share
// (painting and meshing alone: bench/world). HM_CITY_BENCH_FRAMES shortens the runs (e.g. 3600 for one game
// minute), for profiling under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshBuilder.h"
#include "scenes/GameLayers.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "scenes/SceneCatalog.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "world/BotsManager.h"
#include "world/CityNavMeshBaker.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;
using Ombrel::Building::HouseController;

constexpr float kFrame = 1.0f / 60.0f;
int Frames() {
  const char* text = std::getenv("HM_CITY_BENCH_FRAMES");
  const int asked = text == nullptr ? 0 : std::atoi(text);
  return asked > 0 ? asked : 10 * 60 * 60;
}
const int kFrames = Frames();

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int FillEveryHouse() {
  const Ombrel::Data::BotDataSO* bot = Ombrel::GameData::Get()->botDataSOs.front();
  int seated = 0;
  for (HouseController* house : HouseController::GetAllHouse(true))
    for (auto* floor : {&house->slots, &house->slots2ndFloor})
      for (auto& slot : *floor) {
        if (!slot || !slot->IsFreeSlot()) continue;
        slot->SetSlotEvolution(bot);
        ++seated;
      }
  return seated;
}

std::filesystem::path Prepare(const char* name) {
  Log::SetQuietInfo(true);
  // The process id keeps runs of two builds side by side apart.
  const auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  Hoardmania::Scenes::GameLayers::Install();
  Ombrel::PlayerData::Unload();
  return dir;
}

// Loading scene to main scene; returns the frames it took.
int LoadCity(Engine& engine) {
  Hoardmania::Scenes::SceneCatalog::RegisterAll();
  SceneManager::LoadSceneAsync("LoadingScene");
  int frames = 0;
  for (; frames < 60 && !SceneManager::GetSceneByName("MainScene").IsValid(); ++frames) engine.Frame(kFrame);
  return frames;
}

struct Baseline {
  double frameUs = 0.0;
  double walking = 0.0;
  bool set = false;
};
Baseline baseline;

void BM_CityTenMinutes(benchmark::State& state) {
  const float spawnFactor = static_cast<float>(state.range(0));
  const auto dir = Prepare("hm-city-bench");
  for (auto _ : state) {
    Engine engine(EngineOptions{11});
    LoadCity(engine);
    engine.Step(kFrame, 2);
    Ombrel::Controller::BotsManager* spawner = Ombrel::Controller::BotsManager::Get();
    spawner->timeSpawnBot /= spawnFactor;
    state.counters["seated_bots"] = FillEveryHouse();

    std::vector<double> frameUs;
    frameUs.reserve(kFrames);
    double walking = 0.0;
    const auto runStart = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      const auto start = Clock::now();
      engine.Frame(kFrame);
      frameUs.push_back(MsSince(start) * 1000.0);
      walking += static_cast<double>(spawner->activeBotCount());
    }
    const double wallS = MsSince(runStart) / 1000.0;
    walking /= kFrames;
    std::nth_element(frameUs.begin(), frameUs.begin() + kFrames / 2, frameUs.end());
    const double median = frameUs[kFrames / 2];
    state.counters["median_frame_us"] = median;
    state.counters["x_real_time"] = kFrames * kFrame / wallS;
    state.counters["street_bots_walking"] = walking;
    if (spawnFactor == 1.0f) baseline = {median, walking, true};
    if (baseline.set && walking > baseline.walking + 1.0)
      state.counters["us_per_extra_walker"] = (median - baseline.frameUs) / (walking - baseline.walking);
    engine.SendApplicationQuit();
  }
  Ombrel::PlayerData::Unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CityTenMinutes)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

void BM_StartUp(benchmark::State& state) {
  const auto dir = Prepare("hm-city-bench-start");
  for (auto _ : state) {
    const auto start = Clock::now();
    Engine engine(EngineOptions{11});
    const int frames = LoadCity(engine);
    const double loadMs = MsSince(start);
    const auto first = Clock::now();
    engine.Frame(kFrame);
    const double firstFrameMs = MsSince(first);
    const auto bake = Clock::now();
    NavMeshBuildSettings settings;
    settings.agentRadius = Ombrel::Map::CityNavMeshBaker::kAgentRadius;
    auto mesh = NavMeshBuilder::Build(
        Ombrel::Map::CityNavMeshBaker::CollectInput(CubelaneEnvironment::instance()), settings);
    const double bakeMs = MsSince(bake);
    benchmark::DoNotOptimize(mesh);
    state.counters["load_ms"] = loadMs;
    state.counters["load_frames"] = frames;
    state.counters["first_city_frame_ms"] = firstFrameMs;
    state.counters["navmesh_bake_ms"] = bakeMs;
    engine.SendApplicationQuit();
  }
  Ombrel::PlayerData::Unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUp)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
