#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/physics/LayerTable.h"
#include "scenes/SceneCatalog.h"
#include "state/SaveTool.h"

namespace Hoardmania::App {

using namespace Platform;

RunSummary HeadlessRunner::Run(const std::atomic<bool>& stopRequested) {
  auto wallStart = std::chrono::steady_clock::now();
  Application::SetPersistentDataPath(options_.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                              : options_.dataDir);
  Application::SetNetworkMode(options_.network);
  SystemInfo::ReadFromMachine();
  Ombrel::SaveTool::Install();
  LayerTable::Install();

  RunSummary summary;
  {
    Engine engine(EngineOptions{options_.seed});
    Scenes::SceneCatalog::RegisterAll();
    SceneManager::LoadSceneAsync(Scenes::kLoadingScene, LoadSceneMode::Single);

    while (true) {
      if (stopRequested.load() || Application::isQuitRequested()) {
        summary.interrupted = stopRequested.load();
        break;
      }
      if (options_.seconds && engine.time().time + 1e-9 >= *options_.seconds) break;
      engine.Frame(kFrameStep);
    }
    engine.SendApplicationQuit();
    summary.gameSeconds = engine.time().time;
    summary.frames = engine.time().frameCount;
    summary.objects = engine.objectCount();
  }
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return summary;
}

std::string HeadlessRunner::Describe(const RunSummary& s, const RunOptions& o) {
  char line[256];
  std::snprintf(line, sizeof line,
                "hoardmania: headless run %s after %.2f s of game time, %lld frames, %.2f s wall, seed %llu, "
                "%zu objects",
                s.interrupted ? "stopped" : "finished", s.gameSeconds, s.frames, s.wallSeconds,
                static_cast<unsigned long long>(o.seed), s.objects);
  return line;
}

}  // namespace Hoardmania::App
