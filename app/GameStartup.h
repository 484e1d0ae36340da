#pragma once
// What every run does before its first frame, right after its engine exists, and when it ends, shared by the
// headless and the window runner so the two cannot drift apart: the data folder, the network mode, the device facts,
// the save store, the physics layers, the scene builders and the first scene; at the end the quit path and the
// summary's account of the game.
#include <atomic>

#include "app/RunOptions.h"
#include "app/RunSummary.h"

namespace Platform {
class Engine;
}

namespace Hoardmania::App {

class GameStartup {
 public:
  // Before the engine is made.
  static void PrepareServices(const RunOptions& options);
  // Once the engine runs: registers the scenes and asks for the first one (the loading scene).
  static void StartGame();
  // Before each frame: whether the run ends now (a stop or quit request, or --seconds reached after the first frame).
  static bool RunIsOver(Platform::Engine& engine, const RunOptions& options,
                        const std::atomic<bool>& stopRequested, RunSummary& summary);
  // Once the loop is left, while the engine still runs: the city and the hand-over as they stand, then the quit
  // path (every OnApplicationQuit handler, the save among them), then the game's counts.
  static void EndGame(Platform::Engine& engine, const std::string& loading, RunSummary& summary);
};

}  // namespace Hoardmania::App
