/*
 * Carries a run from its options to its closing account in four static steps that keep no state of
 * their own. A runner calls PrepareServices, makes the engine, calls StartGame, asks RunIsOver
 * before each frame and calls EndGame after the loop. The RunSummary is filled along the way:
 * RunIsOver writes only the interrupted flag, EndGame the game's figures, and the runner adds the
 * rest.
 */
#include "app/GameStartup.h"

#include <stdexcept>

#include "app/SdkScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "scenes/GameLayers.h"
#include "scenes/SceneCatalog.h"
#include "state/SaveTool.h"

namespace Hoardmania::App {

using namespace Platform;

void GameStartup::PrepareServices(const RunOptions& options) {
  Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                             : options.dataDir);
  Application::SetNetworkMode(options.network);
  // Apply returns text only for a script file, so the message can name sdkFile; throwing here
  // stops the run before an engine exists.
  if (std::string error = SdkScript::Apply(options); !error.empty())
    throw std::runtime_error("--sdk " + options.sdkFile + ": " + error);
  SystemInfo::ReadFromMachine();
  Ombrel::SaveTool::Install();
  Scenes::GameLayers::Install();
}

void GameStartup::StartGame() {
  Scenes::SceneCatalog::RegisterAll();
  // The loading scene's own sequence loads the main scene behind it.
  SceneManager::LoadSceneAsync(Scenes::kLoadingScene, LoadSceneMode::Single);
}

bool GameStartup::RunIsOver(Engine& engine, const RunOptions& options, const std::atomic<bool>& stopRequested,
                            RunSummary& summary) {
  if (stopRequested.load() || Application::isQuitRequested()) {
    // Only an outside stop counts as interrupted; a quit asked for by the game itself is summed up
    // as finished.
    summary.interrupted = stopRequested.load();
    return true;
  }
  const bool started = engine.time().frameCount > 0;
  // The small tolerance lets a sum of frame steps that lands a hair under the target count as
  // reached.
  return started && options.seconds && engine.time().time + 1e-9 >= *options.seconds;
}

void GameStartup::EndGame(Engine& engine, const std::string& loading, RunSummary& summary) {
  summary.city = Scenes::SceneCatalog::DescribeCity();
  summary.loading = loading;
  engine.SendApplicationQuit();
  summary.gameSeconds = engine.time().time;
  summary.frames = engine.time().frameCount;
  summary.objects = engine.objectCount();
}

}  // namespace Hoardmania::App
