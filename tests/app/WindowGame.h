#pragma once
// The whole game started in a window for a probe program, seed 5 and the network on, stepped in fixed 1/60 s
// frames as a screenshot run is; Shoot draws the frame and saves it as a PNG. Quitting goes through the game's quit
// path when the probe ends.
#include <string>

#include "app/GameStartup.h"
#include "app/HeadlessRunner.h"
#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Engine.h"

class WindowGame {
 public:
  explicit WindowGame(const std::string& dataDir)
      : options_(Prepare(dataDir)), window_(Platform::Sdl::WindowOptions{.vsync = false}),
        engine_(Platform::EngineOptions{options_.seed}) {
    Hoardmania::App::GameStartup::StartGame();
  }
  ~WindowGame() { engine_.SendApplicationQuit(); }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  void Run(double seconds) {
    const double until = engine_.time().time + seconds;
    while (engine_.time().time + 1e-9 < until) {
      window_.PumpEvents(engine_);
      engine_.Frame(Hoardmania::App::HeadlessRunner::kFrameStep);
    }
  }
  bool Shoot(const std::string& png) {
    window_.Draw(engine_);
    const bool saved = window_.SaveScreenshot(png);
    window_.Present();
    return saved;
  }

 private:
  static Hoardmania::App::RunOptions Prepare(const std::string& dataDir) {
    Hoardmania::App::RunOptions options;
    options.dataDir = dataDir;
    options.seed = 5;
    options.network = Platform::NetworkMode::On;
    Hoardmania::App::GameStartup::PrepareServices(options);
    return options;
  }

  Hoardmania::App::RunOptions options_;
  Platform::Sdl::GameWindow window_;
  Platform::Engine engine_;
};
