/*
 * Drives the game frame by frame with a fixed step until RunIsOver says stop, then formats the
 * resulting summary as one line. Scripted presses are fed in before each frame, on the same game
 * clock that ends the run.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

#include "app/GameStartup.h"
#include "app/HandOverWatch.h"
#include "app/ScriptedPresses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Hoardmania::App {

using namespace Platform;

RunSummary HeadlessRunner::Run(const std::atomic<bool>& stopRequested) {
  auto wallStart = std::chrono::steady_clock::now();
  GameStartup::PrepareServices(options_);

  RunSummary summary;
  {
    // Locals of this block go in reverse order, so the watch drops its subscription while the
    // engine still exists. Failed writes are read after the block and so include those made during
    // teardown.
    Engine engine(EngineOptions{options_.seed});
    HandOverWatch handOver;
    GameStartup::StartGame();
    // The list is filled by PrepareServices and copied here, so it must be taken after that call.
    ScriptedPresses presses(SdkScript::presses());

    while (true) {
      if (GameStartup::RunIsOver(engine, options_, stopRequested, summary)) break;
      presses.Tick(engine.time().time);
      engine.Frame(kFrameStep);
    }
    GameStartup::EndGame(engine, handOver.Describe(), summary);
  }
  summary.failedWrites = FileSystem::FailedWrites();
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return summary;
}

std::string HeadlessRunner::Describe(const RunSummary& s, const RunOptions& o) {
  char line[640];
  // The loading and city parts bring their own "; " only when they hold text, so an empty one
  // leaves no stray separator.
  std::snprintf(line, sizeof line,
                "hoardmania: headless run %s after %.2f s of game time, %lld frames, %.2f s wall, seed %llu, "
                "%zu objects%s%s%s%s",
                s.interrupted ? "stopped" : "finished", s.gameSeconds, s.frames, s.wallSeconds,
                static_cast<unsigned long long>(o.seed), s.objects, s.loading.empty() ? "" : "; ",
                s.loading.c_str(), s.city.empty() ? "" : "; ", s.city.c_str());
  return line;
}

}  // namespace Hoardmania::App
