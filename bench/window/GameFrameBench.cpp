// Frame time of the real main scene in a window at 1280x720 with the HUD, the popup canvas and every street bot's
// label up, beside the same frames with the labels switched off (median and 95th percentile as counters). Each
// frame is one fixed 1/60 s game step, its drawing and the present. Run under `xvfb-run -a` where there is no display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/GameStartup.h"
#include "app/HeadlessRunner.h"
#include "platform/backend/sdl/GameWindow.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/engine/Engine.h"
#include "ui/UICanvasInfo.h"
#include "world/BotController.h"
#include "world/BotsManager.h"

namespace {

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

int ShowLabels(bool shown) {
  int labels = 0;
  for (Ombrel::Bot::BotController* bot : Ombrel::Controller::BotsManager::Get()->GetActiveBots())
    if (auto* label = bot->gameObject()->GetComponentInChildren<Ombrel::UI::UICanvasInfo>(true)) {
      label->gameObject()->SetActive(shown);
      labels += shown ? 1 : 0;
    }
  return labels;
}

void BM_MainSceneFrame(benchmark::State& state) {
  if (!Platform::Sdl::SdlWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  const bool labels = state.range(0) != 0;
  const auto dir = std::filesystem::temp_directory_path() / "hm-bench-main-scene-frame";
  std::filesystem::remove_all(dir);
  Hoardmania::App::RunOptions options;
  options.dataDir = dir.string();
  options.seed = 5;
  options.network = Platform::NetworkMode::On;
  Hoardmania::App::GameStartup::PrepareServices(options);
  Platform::Sdl::GameWindow window(Platform::Sdl::WindowOptions{.vsync = false});
  std::vector<double> ms;
  int shown = 0;
  {
    Platform::Engine engine(Platform::EngineOptions{options.seed});
    Hoardmania::App::GameStartup::StartGame();
    const float step = Hoardmania::App::HeadlessRunner::kFrameStep;
    while (engine.time().time < 45.0) engine.Frame(step);  // past the hand-over, with the streets filled
    window.Draw(engine);
    window.Present();
    for (auto _ : state) {
      shown = ShowLabels(labels);
      const auto start = std::chrono::steady_clock::now();
      window.PumpEvents(engine);
      engine.Frame(step);
      window.Draw(engine);
      window.Present();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    engine.SendApplicationQuit();
  }
  std::filesystem::remove_all(dir);
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p95_ms"] = Percentile(ms, 0.95);
  state.counters["labels"] = shown;
}
BENCHMARK(BM_MainSceneFrame)->Arg(1)->Arg(0)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
