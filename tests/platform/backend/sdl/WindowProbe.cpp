// window_probe [--engine] OUT.png [SECONDS]: opens the window and writes one frame to OUT.png.
//   default   the preview city drawn straight from the backend's own data, at SECONDS of time;
//   --engine  a scene of platform objects run through the engine for SECONDS of game time and drawn by GameWindow.
// Exit 0 when written, 2 on a bad command line, 3 when no window could be made.
#include <cstdio>
#include <exception>
#include <string>

#include "EngineProbeScene.h"
#include "platform/backend/sdl/GameWindow.h"
#include "platform/backend/sdl/PngFile.h"
#include "tests/support/PreviewScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

using namespace Platform::Sdl;

int DrawPreview(const std::string& out, float seconds) {
  WindowOptions options;
  options.vsync = false;
  WindowBackend backend(options);
  constexpr int kChunks = 6;
  PreviewScene::Upload(backend.renderer().chunks(), kChunks, kChunks);
  backend.events().Pump();
  FrameScene scene = PreviewScene::Frame(kChunks, kChunks, seconds, backend.screenSize());
  Renderer::Stats stats = backend.Draw(scene, seconds);
  RgbaImage image = backend.Capture();
  backend.Present();
  std::printf("window_probe: %d chunks drawn, %d culled, %lld triangles, %d boxes, %d sprites\n", stats.chunks.drawn,
              stats.chunks.culled, stats.chunks.triangles, stats.boxes, stats.sprites);
  return PngFile::Write(out, image) ? 0 : 1;
}

int DrawEngine(const std::string& out, float seconds) {
  WindowOptions options;
  options.vsync = false;
  GameWindow window(options);
  Renderer::Stats stats;
  {
    Platform::Engine engine;
    WindowProbe::EngineProbeScene::Build();
    while (engine.time().time + 1e-9 < seconds) {
      window.PumpEvents(engine);
      engine.Frame(1.0f / 60.0f);
    }
    stats = window.Draw(engine);
    if (!window.SaveScreenshot(out)) return 1;
    window.Present();
  }
  std::printf("window_probe: %d chunks drawn, %d culled, %lld triangles, %d boxes, %d sprites\n", stats.chunks.drawn,
              stats.chunks.culled, stats.chunks.triangles, stats.boxes, stats.sprites);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int at = 1;
  bool engine = argc > at && std::string(argv[at]) == "--engine";
  if (engine) ++at;
  if (argc <= at) {
    std::fprintf(stderr, "usage: window_probe [--engine] OUT.png [SECONDS]\n");
    return 2;
  }
  std::string out = argv[at];
  float seconds = argc > at + 1 ? std::stof(argv[at + 1]) : 1.0f;
  if (!SdlWindow::DisplayAvailable()) {
    std::fprintf(stderr, "window_probe: no display\n");
    return 3;
  }
  try {
    return engine ? DrawEngine(out, seconds) : DrawPreview(out, seconds);
  } catch (const std::exception& e) {
    Platform::Log::Exception(e);
    return 3;
  }
}
