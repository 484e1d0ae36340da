#pragma once
// Runs the game without a window: a fixed 1/60 s frame, simulated real time, the given seed, as fast as the machine
// allows. At least one frame runs, so even --seconds 0 starts the game and ends it through the quit path. A stop request (SIGINT/SIGTERM, or Application::Quit) ends the run through the quit path, so every
// OnApplicationQuit handler (the save among them) runs before the process exits.
#include <atomic>
#include <string>

#include "app/RunOptions.h"
#include "app/RunSummary.h"

namespace Hoardmania::App {

class HeadlessRunner {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;
  explicit HeadlessRunner(RunOptions options) : options_(std::move(options)) {}
  RunSummary Run(const std::atomic<bool>& stopRequested);
  static std::string Describe(const RunSummary& s, const RunOptions& o);

 private:
  RunOptions options_;
};

}  // namespace Hoardmania::App
