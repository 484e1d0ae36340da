#pragma once
// Runs the game in a window: the same engine frame loop as the headless runner, fed with the measured time of each
// frame, drawing after every frame. With --screenshot FILE the run steps a fixed 1/60 s instead (so the picture is
// the same on every machine), draws only the frame at --seconds N of game time, saves it as a PNG and quits. A stop
// request, the window's close button or Application::Quit end the run through the quit path (OnApplicationQuit).
// Open() makes the window first and says whether it could; only then may Run() be called.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"

namespace Platform::Sdl {
class GameWindow;
}

namespace Hoardmania::App {

class WindowRunner {
 public:
  // A display is named and SDL can open its video.
  static bool DisplayAvailable();

  explicit WindowRunner(RunOptions options);
  ~WindowRunner();
  // Makes the window; false (logged) when none can be made, and the caller runs headless instead.
  bool Open();
  RunSummary Run(const std::atomic<bool>& stopRequested);
  // The summary line, with the median and 95th-percentile frame times of the run (not for a screenshot run).
  std::string Describe(const RunSummary& s) const;
  bool screenshotSaved() const { return screenshotSaved_; }

 private:
  RunOptions options_;
  std::unique_ptr<Platform::Sdl::GameWindow> window_;
  std::vector<double> frameMs_;
  bool screenshotSaved_ = false;
};

}  // namespace Hoardmania::App
