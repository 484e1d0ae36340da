#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "scenes/SceneCatalog.h"

namespace Hoardmania::App {

using namespace Platform;
using Clock = std::chrono::steady_clock;

namespace {

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

bool WindowRunner::DisplayAvailable() { return Sdl::SdlWindow::DisplayAvailable(); }

RunSummary WindowRunner::Run(const std::atomic<bool>& stopRequested) {
  auto wallStart = Clock::now();
  Application::SetPersistentDataPath(options_.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                              : options_.dataDir);
  Application::SetNetworkMode(options_.network);
  SystemInfo::ReadFromMachine();

  const bool screenshot = !options_.screenshot.empty();
  Sdl::WindowOptions windowOptions;
  windowOptions.vsync = !screenshot;
  Sdl::GameWindow window(windowOptions);

  RunSummary summary;
  {
    Engine engine(EngineOptions{options_.seed});
    Scenes::SceneCatalog::RegisterAll();
    SceneManager::LoadSceneAsync(Scenes::kLoadingScene, LoadSceneMode::Single);

    auto frameStart = Clock::now();
    float step = HeadlessRunner::kFrameStep;
    while (true) {
      window.PumpEvents(engine);
      if (window.quitRequested()) Application::Quit();
      if (stopRequested.load() || Application::isQuitRequested()) {
        summary.interrupted = stopRequested.load();
        break;
      }
      if (options_.seconds && engine.time().time + 1e-9 >= *options_.seconds) break;
      engine.Frame(screenshot ? HeadlessRunner::kFrameStep : step);
      if (!screenshot) {
        window.Draw(engine);
        window.Present();
      }
      auto now = Clock::now();
      double ms = std::chrono::duration<double, std::milli>(now - frameStart).count();
      frameMs_.push_back(ms);
      step = static_cast<float>(ms / 1000.0);
      frameStart = now;
    }
    if (screenshot) {
      window.Draw(engine);
      screenshotSaved_ = window.SaveScreenshot(options_.screenshot);
      window.Present();
    }
    engine.SendApplicationQuit();
    summary.gameSeconds = engine.time().time;
    summary.frames = engine.time().frameCount;
    summary.objects = engine.objectCount();
  }
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  return summary;
}

std::string WindowRunner::Describe(const RunSummary& s) const {
  char line[320];
  std::snprintf(line, sizeof line,
                "hoardmania: window run %s after %.2f s of game time, %lld frames, %.2f s wall, frame %.2f ms median "
                "%.2f ms p95, seed %llu, %zu objects%s",
                s.interrupted ? "stopped" : "finished", s.gameSeconds, s.frames, s.wallSeconds,
                Percentile(frameMs_, 0.5), Percentile(frameMs_, 0.95), static_cast<unsigned long long>(options_.seed),
                s.objects, screenshotSaved_ ? ", screenshot saved" : "");
  return line;
}

}  // namespace Hoardmania::App
