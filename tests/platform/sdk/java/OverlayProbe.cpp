// overlay_probe OUT.png: the overlay plugin stand-in in a real window -- a banner at the top right (600 x 120, 10 px
// from the top and right edges, quit "none") and a smaller ad with a close control at the bottom left -- loaded,
// shown, drawn by GameWindow and written to OUT.png. Exit 0 when written, 2 on a bad command line, 1 otherwise.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/backend/sdl/GameWindow.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/java/JavaObject.h"
#include "platform/sdk/java/JavaProxy.h"
#include "platform/sdk/java/OverlayPluginNames.h"

namespace {

using namespace Platform::Sdk;

class QuietCallback : public JavaProxy {
 public:
  QuietCallback() : JavaProxy(OverlayPluginNames::kOverlayPluginCallback) {
    for (const char* m : {"onLoadSucceed", "onLoadFailed", "onClosed", "onClicked", "onImpression", "onAdPaid"})
      Bind(m, [](const std::vector<JavaValue>&) { return JavaValue(); });
  }
};

JavaObject Plugin(const QuietCallback& cb, const char* unit, float x, float y, float w, float h, const char* quit) {
  return JavaObject(OverlayPluginNames::kOverlayPlugin, cb, std::string(unit), int64_t{0}, x, y, w, h,
                    std::string("banner"), std::string("landscape"), std::string(quit), 0.0f, 20.0f, 20.0f, 0.0f,
                    true);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: overlay_probe OUT.png\n");
    return 2;
  }
  try {
    Platform::Sdl::WindowOptions options;
    options.vsync = false;
    Platform::Sdl::GameWindow window(options);
    Platform::Engine engine;
    window.PumpEvents(engine);
    QuietCallback callback;
    const float width = 1280.0f;
    JavaObject banner = Plugin(callback, "banner", width - 600.0f - 10.0f, 10.0f, 600.0f, 120.0f, "none");
    JavaObject inter = Plugin(callback, "inter", 40.0f, 400.0f, 400.0f, 280.0f, "inter");
    banner.Call("load");
    inter.Call("load");
    for (int frame = 0; frame < 60; ++frame) {
      window.PumpEvents(engine);
      engine.Frame(1.0f / 60.0f);
    }
    banner.Call("show");
    inter.Call("show");
    engine.Frame(1.0f / 60.0f);
    window.Draw(engine);
    const bool saved = window.SaveScreenshot(argv[1]);
    window.Present();
    banner.Call("destroy");
    inter.Call("destroy");
    return saved ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "overlay_probe: %s\n", e.what());
    return 1;
  }
}
