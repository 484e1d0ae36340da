// hoardmania: the game's executable. A window where a display exists, headless otherwise or when asked.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "app/WindowRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {
std::atomic<bool> stopRequested{false};
// Just sets the flag, as little else is allowed inside a signal handler; the run sees it when it
// next checks whether it is over.
void OnStopSignal(int) { stopRequested.store(true); }

// A run whose save or preferences could not be written says so in one line and fails, so scripts can tell.
bool ReportFailedWrites(const Hoardmania::App::RunSummary& summary) {
  // True means nothing failed; main turns false into exit status 1.
  if (summary.failedWrites == 0) return true;
  std::cerr << "hoardmania: " << summary.failedWrites << " write(s) of the save or preferences failed in '"
            << Platform::Application::persistentDataPath() << "'" << std::endl;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  using namespace Hoardmania::App;
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseRunOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "hoardmania: " << parsed.error << "\n" << UsageText();
    // Status 2 marks a command line that cannot be carried out, status 1 a run that failed.
    return 2;
  }
  if (parsed.options.showHelp) {
    std::cout << UsageText();
    return 0;
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  RunOptions options = parsed.options;
  // Drawn before a runner copies the options, so the window summary prints the seed really used
  // and the run can be repeated with it. Testing seedGiven keeps an explicit seed of 0.
  if (!options.seedGiven) options.seed = std::random_device{}();
  if (!options.headless && !WindowRunner::DisplayAvailable()) {
    // A screenshot cannot fall back to headless, so it ends here; other runs just switch over.
    if (!options.screenshot.empty()) {
      std::cerr << "hoardmania: --screenshot needs a window, and no display was found\n" << UsageText();
      return 2;
    }
    Platform::Log::Info("No display found; running headless");
    options.headless = true;
  }
  try {
    if (!options.headless) {
      WindowRunner window(options);
      if (window.Open()) {
        RunSummary summary = window.Run(stopRequested);
        std::cout << window.Describe(summary) << std::endl;
        if (!ReportFailedWrites(summary)) return 1;
        // A screenshot that was asked for but not saved fails the run, even when the game itself
        // ended well.
        return options.screenshot.empty() || window.screenshotSaved() ? 0 : 1;
      }
      // A display was found, yet the window could not be made. Without a screenshot to take,
      // control leaves this block, which destroys the WindowRunner, and goes on to the headless
      // run below.
      if (!options.screenshot.empty()) {
        std::cerr << "hoardmania: --screenshot needs a window, and none could be opened\n";
        return 1;
      }
      Platform::Log::Info("Running headless");
    }
    HeadlessRunner runner(options);
    RunSummary summary = runner.Run(stopRequested);
    std::cout << HeadlessRunner::Describe(summary, options) << std::endl;
    if (!ReportFailedWrites(summary)) return 1;
  } catch (const std::exception& e) {
    // Exceptions from either runner end up here, including the logic_error for a Run without a
    // window.
    Platform::Log::Exception(e);
    return 1;
  }
  return 0;
}
