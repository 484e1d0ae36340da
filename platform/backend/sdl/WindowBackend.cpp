/*
 * Owns the window and everything that needs it, and joins them into a frame. Draw renders the
 * world first, then hands the UI painter a callback that renders a camera view into a UI box.
 */
#include "platform/backend/sdl/WindowBackend.h"

#include <cmath>

#include "platform/backend/sdl/FrameCapture.h"
#include "platform/backend/sdl/Gl.h"
#include "platform/engine/Log.h"

namespace Platform::Sdl {

std::string WindowBackend::DefaultFontPath() { return HM_UI_FONT; }

WindowBackend::WindowBackend(const WindowOptions& options, const std::string& fontPath) {
  window_ = std::make_unique<SdlWindow>(options);
  Log::Info("Window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
            window_->DescribeGl());
  renderer_ = std::make_unique<Renderer>();
  ui_ = std::make_unique<UiPainter>(window_->handle(), window_->glContext(), fontPath);
  audio_ = std::make_unique<SdlAudioOutput>();
  events_ = std::make_unique<SdlEventPump>(window_->handle());
}

// Resetting by hand fixes the teardown order whatever order the fields are declared in.
WindowBackend::~WindowBackend() {
  events_.reset();
  audio_.reset();
  ui_.reset();
  renderer_.reset();
  window_.reset();
}

Renderer::Stats WindowBackend::Draw(const FrameScene& scene, float timeSeconds) {
  Vector2Int size = screenSize();
  Renderer::Stats stats = renderer_->DrawWorld(scene, size.x, size.y, timeSeconds);
  // UI boxes are in drawable pixels with the origin at the top left; GL boxes start at the bottom left.
  ui_->Draw(scene.ui, [&](size_t view, Vector2 min, Vector2 max) {
    // A box naming a view the scene does not have stays undrawn.
    if (view >= scene.cameraViews.size()) return;
    const int x = static_cast<int>(std::floor(min.x));
    // In a drawable 600 high, a box from y 100 to 250 starts at GL y 600 - 250 = 350.
    const int y = static_cast<int>(std::floor(static_cast<float>(size.y) - max.y));
    renderer_->DrawView(scene.cameraViews[view], x, y, static_cast<int>(std::ceil(max.x - min.x)),
                        static_cast<int>(std::ceil(max.y - min.y)), timeSeconds);
  });
  return stats;
}

void WindowBackend::WaitForGpu() { glFinish(); }

RgbaImage WindowBackend::Capture() const {
  // Reads the back buffer, whose contents are undefined after a swap.
  Vector2Int size = window_->drawableSize();
  return FrameCapture::ReadBackBuffer(size.x, size.y);
}

}  // namespace Platform::Sdl
