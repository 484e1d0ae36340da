// Frames of the main scene at 1280x720 as the player sees it: the avatar walking through the city and its orbit
// camera turning, after the loading screen has handed over. Median and 95th percentile of the whole frame (input,
// engine frame, drawing, present, waiting for the GPU) as counters. Run under `xvfb-run -a` where there is no display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/backend/sdl/GameWindow.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameLayers.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "platform/voxel/CubelaneInputController.h"
#include "player/CubelaneThirdPersonController.h"
#include "scenes/SceneCatalog.h"
#include "state/PlayerData.h"

namespace {

using namespace Platform;

constexpr float kFrame = 1.0f / 60.0f;

// Walks forward while the camera turns slowly, so the avatar goes round in wide circles through the streets.
class CirclingInput : public CubelaneInputController {
 public:
  void UpdateInputState() override {
    verticalAxis = 1.0f;
    mouseX = 0.5f;
  }
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

void BM_AvatarFrame1280x720(benchmark::State& state) {
  if (!Sdl::SdlWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  Log::SetQuietInfo(true);
  const auto dir = std::filesystem::temp_directory_path() / "hm-avatar-bench";
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(dir.string());
  Hoardmania::Scenes::GameLayers::Install();
  Sdl::WindowOptions options;
  options.vsync = false;
  Sdl::GameWindow window(options);
  Ombrel::PlayerData::Unload();
  Engine engine(EngineOptions{5});
  Hoardmania::Scenes::SceneCatalog::RegisterAll();
  SceneManager::LoadSceneAsync("LoadingScene");
  for (int i = 0; i < 17 * 60; ++i) engine.Frame(kFrame);  // past the loading screen's hand-over
  auto* env = CubelaneEnvironment::instance();
  if (env == nullptr || Ombrel::Character::CubelaneThirdPersonController::instance() == nullptr) {
    state.SkipWithError("the main scene has no avatar");
    return;
  }
  env->SetInputController(env->gameObject()->AddComponent<CirclingInput>());
  std::vector<double> ms;
  Sdl::Renderer::Stats stats;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    window.PumpEvents(engine);
    engine.Frame(kFrame);
    stats = window.Draw(engine);
    window.Present();
    window.backend().WaitForGpu();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p95_ms"] = Percentile(ms, 0.95);
  state.counters["chunks_drawn"] = stats.chunks.drawn;
  engine.SendApplicationQuit();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AvatarFrame1280x720)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
