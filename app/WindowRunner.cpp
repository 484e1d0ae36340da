/*
 * Plays the game in a window, one engine frame per pass of a loop, and keeps the time of each pass
 * for the closing summary line. Open must succeed before Run, since Run throws without a window.
 * Run then prepares the services, builds the engine, starts the game and loops until GameStartup
 * says the run is over. Describe reads the frame times and the screenshot flag that Run left
 * behind, so it belongs after it.
 */
#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/GameStartup.h"
#include "app/HandOverWatch.h"
#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Hoardmania::App {

using namespace Platform;
using Clock = std::chrono::steady_clock;

namespace {

// Picks the nearest rank instead of interpolating: ten values give index 5 for p 0.5 and index 9,
// the largest, for p 0.95. The list is taken by value, so sorting leaves the caller's order alone.
double Percentile(std::vector<double> values, double p) {
  // Without this, size() - 1 would wrap round on an empty list.
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

bool WindowRunner::DisplayAvailable() { return Sdl::SdlWindow::DisplayAvailable(); }

WindowRunner::WindowRunner(RunOptions options) : options_(std::move(options)) {}
// Defined here because the header only forward-declares GameWindow, and unique_ptr needs the whole
// type to delete it.
WindowRunner::~WindowRunner() = default;

bool WindowRunner::Open() {
  Sdl::WindowOptions windowOptions;
  windowOptions.vsync = options_.screenshot.empty();
  try {
    window_ = std::make_unique<Sdl::GameWindow>(windowOptions);
  } catch (const std::exception& e) {
    Log::Warning(std::string("No window: ") + e.what());
    return false;
  }
  return true;
}

RunSummary WindowRunner::Run(const std::atomic<bool>& stopRequested) {
  if (!window_) throw std::logic_error("WindowRunner::Run before a successful Open");
  auto wallStart = Clock::now();
  GameStartup::PrepareServices(options_);

  const bool screenshot = !options_.screenshot.empty();
  Sdl::GameWindow& window = *window_;

  RunSummary summary;
  {
    // The engine lives in its own block, so the failed writes below are counted after it is
    // destroyed and include those of its teardown.
    Engine engine(EngineOptions{options_.seed});
    HandOverWatch handOver;
    GameStartup::StartGame();

    auto frameStart = Clock::now();
    // No frame has been measured yet, so the first one takes the fixed step.
    float step = HeadlessRunner::kFrameStep;
    while (true) {
      window.PumpEvents(engine);
      if (window.quitRequested()) Application::Quit();
      if (GameStartup::RunIsOver(engine, options_, stopRequested, summary)) break;
      engine.Frame(screenshot ? HeadlessRunner::kFrameStep : step);
      if (!screenshot) {
        window.Draw(engine);
        window.Present();
      }
      auto now = Clock::now();
      // Covers events, engine frame, drawing and present. The result is the next frame's step: 20
      // ms here advances the game by 0.02 s.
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
    GameStartup::EndGame(engine, handOver.Describe(), summary);
  }
  summary.failedWrites = FileSystem::FailedWrites();
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
  return summary;
}

std::string WindowRunner::Describe(const RunSummary& s) const {
  char frames[96] = "";
  // A screenshot run draws one frame only, so its frame times say nothing about drawing.
  if (options_.screenshot.empty())
    std::snprintf(frames, sizeof frames, ", frame %.2f ms median %.2f ms p95", Percentile(frameMs_, 0.5),
                  Percentile(frameMs_, 0.95));
  // snprintf cuts the text at 767 characters, so a long loading or city report is shortened and
  // cannot overrun the buffer.
  char line[768];
  std::snprintf(line, sizeof line,
                "hoardmania: window run %s after %.2f s of game time, %lld frames, %.2f s wall%s, seed %llu, "
                "%zu objects%s%s%s%s%s",
                s.interrupted ? "stopped" : "finished", s.gameSeconds, s.frames, s.wallSeconds, frames,
                static_cast<unsigned long long>(options_.seed), s.objects,
                screenshotSaved_ ? ", screenshot saved" : "", s.loading.empty() ? "" : "; ", s.loading.c_str(),
                s.city.empty() ? "" : "; ", s.city.c_str());
  return line;
}

}  // namespace Hoardmania::App
