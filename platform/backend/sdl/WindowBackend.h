#pragma once
// The window as one piece: the SDL window and its GL context, the world renderer, the ImGui painter, the audio
// output and the event pump, made in that order and torn down in reverse (the GL objects go before the context).
// The constructor throws std::runtime_error when the window or a shader cannot be made; audio never throws (no
// device means silence). A frame is: Pump events, run the engine, Draw, optionally Capture, Present.
#include <memory>
#include <string>

#include "platform/backend/sdl/FrameScene.h"
#include "platform/backend/sdl/Renderer.h"
#include "platform/backend/sdl/RgbaImage.h"
#include "platform/backend/sdl/SdlAudioOutput.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/UiPainter.h"

namespace Platform::Sdl {

class WindowBackend {
 public:
  explicit WindowBackend(const WindowOptions& options, const std::string& fontPath = DefaultFontPath());
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  static std::string DefaultFontPath();

  SdlWindow& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  UiPainter& ui() { return *ui_; }
  SdlAudioOutput& audio() { return *audio_; }
  SdlEventPump& events() { return *events_; }
  Vector2Int screenSize() const { return window_->drawableSize(); }

  Renderer::Stats Draw(const FrameScene& scene, float timeSeconds);
  RgbaImage Capture() const;  // the frame just drawn; call before Present
  void Present() { window_->Swap(); }
  // Blocks until the GL has finished every command given so far (for timing a frame).
  void WaitForGpu();

 private:
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiPainter> ui_;
  std::unique_ptr<SdlAudioOutput> audio_;
  std::unique_ptr<SdlEventPump> events_;
};

}  // namespace Platform::Sdl
