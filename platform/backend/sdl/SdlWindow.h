#pragma once
// The game's window: an SDL2 window (resizable) with an OpenGL 3.3 core context, depth and stencil buffers.
// DisplayAvailable() tells, without opening anything, whether a window can be made at all (an X11 or Wayland display
// is named and SDL's video starts); the constructor throws std::runtime_error when the window or the context cannot
// be made, so the caller can fall back to a headless run. SDL's video subsystem is started and stopped with the
// window. Everything here runs on the main thread.
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

struct SDL_Window;

namespace Platform::Sdl {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Hoardmania";
  bool vsync = true;
  bool visible = true;
};

class SdlWindow {
 public:
  static bool DisplayAvailable();

  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // The size of what GL draws into, in pixels.
  Vector2Int drawableSize() const;
  void SetVsync(bool on);
  void Swap();
  // The GL renderer's own name and version, for the log.
  std::string DescribeGl() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace Platform::Sdl
