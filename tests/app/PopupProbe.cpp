// Runs the game in a window past the loading screen, opens one popup and saves the frame 0.5 s later (fixed 1/60 s
// steps, as a screenshot run does):  popup_probe settings|confirm OUT.png DATA_DIR
#include <cstdio>
#include <string>

#include "app/GameStartup.h"
#include "app/HeadlessRunner.h"
#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Engine.h"
#include "ui/PopupView.h"
#include "world/IPopupView.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: popup_probe settings|confirm OUT.png DATA_DIR\n");
    return 2;
  }
  const std::string which = argv[1];
  Hoardmania::App::RunOptions options;
  options.dataDir = argv[3];
  options.seed = 5;
  options.network = Platform::NetworkMode::On;
  Hoardmania::App::GameStartup::PrepareServices(options);
  Platform::Sdl::GameWindow window(Platform::Sdl::WindowOptions{.vsync = false});
  Platform::Engine engine(Platform::EngineOptions{options.seed});
  Hoardmania::App::GameStartup::StartGame();
  const auto run = [&](double seconds) {
    const double until = engine.time().time + seconds;
    while (engine.time().time + 1e-9 < until) {
      window.PumpEvents(engine);
      engine.Frame(Hoardmania::App::HeadlessRunner::kFrameStep);
    }
  };
  run(17.0);
  if (which == "settings") {
    Ombrel::IPopupView::Current().ShowPopupSetting();
  } else {
    Ombrel::UI::PopupView::ShowPopupConfirm("Sell this bot?", "You get $120 for it.", "", "", [] {}, nullptr);
  }
  run(0.5);
  window.Draw(engine);
  const bool saved = window.SaveScreenshot(argv[2]);
  window.Present();
  engine.SendApplicationQuit();
  return saved ? 0 : 1;
}
