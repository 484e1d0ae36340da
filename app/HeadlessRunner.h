#pragma once
// Runs the game without a window: a fixed 1/60 s frame, simulated real time, the given seed, as fast as the machine
// allows. At least one frame runs, so even --seconds 0 starts the game and ends it through the quit path. A stop request (SIGINT/SIGTERM, or Application::Quit) ends the run through the quit path, so every
// OnApplicationQuit handler (the save among them) runs before the process exits.
#include <atomic>
#include <string>

#include "app/RunOptions.h"

namespace Hoardmania::App {

struct RunSummary {
  double gameSeconds = 0.0;
  long long frames = 0;
  double wallSeconds = 0.0;
  size_t objects = 0;
  bool interrupted = false;
  int failedWrites = 0;  // saves or preferences that could not be written
  std::string city;     // what the city held at the end
  std::string loading;  // whether and when the loading screen handed over
};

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
