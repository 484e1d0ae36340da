// The whole city for 10 minutes of game time at 60 frames a second, every house seated and the spawner running,
// once with the eight rivals (their pets and trees) and once without them: the median frame cost of each. And the
// cost of one tree tick of one rival in that city.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "npc/NPCBehaviorTree.h"
#include "npc/NPCController.h"
#include "npc/NPCManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "scenes/GameLayers.h"
#include "scenes/SceneCatalog.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace {

using namespace Platform;
using Ombrel::Building::HouseController;
using Ombrel::NPC::NPCController;
using Ombrel::NPC::NPCManager;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 10 * 60 * 60;

// Half the slots of every house seated, so rivals have bots to steal and room to collect.
void SeatHalfOfEveryHouse() {
  const Ombrel::Data::BotDataSO* bot = Ombrel::GameData::Get()->botDataSOs.front();
  for (HouseController* house : HouseController::GetAllHouse(true)) {
    int index = 0;
    for (auto& slot : house->slots)
      if (slot && slot->IsFreeSlot() && index++ % 2 == 0) slot->SetSlotEvolution(bot);
  }
}

// The main scene behind the loading screen; without rivals the rival template makes an empty object, which the
// manager leaves unlinked.
std::unique_ptr<Engine> StartCity(bool rivals) {
  Ombrel::PlayerData::Unload();
  auto engine = std::make_unique<Engine>(EngineOptions{11});
  Hoardmania::Scenes::SceneCatalog::RegisterAll();
  if (!rivals) TemplateRegistry::Register(NPCManager::kTemplateName, [] { return GameObject::Create("NoRival"); });
  SceneManager::LoadSceneAsync("LoadingScene");
  for (int i = 0; i < 60 && !SceneManager::GetSceneByName("MainScene").IsValid(); ++i) engine->Frame(kFrame);
  engine->Step(kFrame, 2);
  SeatHalfOfEveryHouse();
  return engine;
}

void Prepare() {
  Log::SetQuietInfo(true);
  const auto dir = std::filesystem::temp_directory_path() / "hm-rivals-bench";
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  Hoardmania::Scenes::GameLayers::Install();
}

void BM_CityTenMinutes(benchmark::State& state) {
  const bool rivals = state.range(0) != 0;
  Prepare();
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = StartCity(rivals);
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      engine->Frame(kFrame);
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + kFrames / 2, frameMs.end());
    state.counters["median_frame_ms"] = frameMs[kFrames / 2];
    const NPCManager* manager = NPCManager::Instance();
    state.counters["rivals"] = manager != nullptr ? static_cast<double>(manager->Controllers().size()) : 0.0;
    engine->SendApplicationQuit();
  }
}
BENCHMARK(BM_CityTenMinutes)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// One tick of every rival's tree, after a minute of play, timed one rival at a time.
void BM_TreeTickPerRival(benchmark::State& state) {
  Prepare();
  std::unique_ptr<Engine> engine = StartCity(true);
  engine->Step(kFrame, 60 * 60);
  std::vector<NPCController*> rivals = NPCManager::Instance()->Controllers();
  std::vector<double> tickUs;
  for (auto _ : state) {
    for (NPCController* rival : rivals) {
      auto* tree = rival->npcBehavior.get();
      if (tree == nullptr || !tree->rootNode) continue;
      const auto start = std::chrono::steady_clock::now();
      tree->rootNode->Tick();
      tickUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    engine->Frame(kFrame);  // let the world answer the moves between ticks, as the game's 0.5 s do
    state.ResumeTiming();
  }
  std::nth_element(tickUs.begin(), tickUs.begin() + tickUs.size() / 2, tickUs.end());
  state.counters["median_tick_us"] = tickUs.empty() ? 0.0 : tickUs[tickUs.size() / 2];
  engine->SendApplicationQuit();
}
BENCHMARK(BM_TreeTickPerRival)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
