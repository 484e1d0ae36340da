#pragma once
// Runs the game in a window: the same engine frame loop as the headless runner, fed with the measured time of each
// frame, drawing after every frame. With --screenshot FILE the run steps a fixed 1/60 s instead (so the picture is
// the same on every machine), draws only the frame at --seconds N of game time, saves it as a PNG and quits. A stop
// request, the window's close button or Application::Quit end the run through the quit path (OnApplicationQuit).
// Run() throws std::runtime_error before the engine starts when no window can be made.
#include <atomic>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"

namespace Hoardmania::App {

class WindowRunner {
 public:
  // A display is named and SDL can open its video.
  static bool DisplayAvailable();

  explicit WindowRunner(RunOptions options) : options_(std::move(options)) {}
  RunSummary Run(const std::atomic<bool>& stopRequested);
  // The summary line, with the median and 95th-percentile frame times of the run.
  std::string Describe(const RunSummary& s) const;
  bool screenshotSaved() const { return screenshotSaved_; }

 private:
  RunOptions options_;
  std::vector<double> frameMs_;
  bool screenshotSaved_ = false;
};

}  // namespace Hoardmania::App
