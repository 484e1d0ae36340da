#pragma once
// The running engine in a window. Per frame, the runner calls, in order:
//   PumpEvents(engine)  before Engine::Frame: SDL events become the engine's input (finger presses, moves and
//                       releases, the mouse position, the screen size), a minimised or restored window becomes a
//                       pause or resume of the application, the close button a quit request;
//   Draw(engine)        after Engine::Frame: the voxel chunks the world redrew are meshed and uploaded, the render
//                       world (camera, sky, models, outlines, particles) and the UI tree are drawn, and the audio
//                       device's voices are mixed;
//   SaveScreenshot()    optionally, before Present: the frame just drawn goes to a PNG;
//   Present()           shows the frame.
// While the window exists, labels are laid out with its font's real character widths (TextMetrics), so make the
// window before the engine's first frame; it puts the fixed metrics back when it closes. The window outlives the
// engine it draws; it keeps no pointer into an engine between calls (a different engine starts its caches anew).
// The constructor throws std::runtime_error when no window can be made (the runner then runs headless).
#include <string>

#include "platform/backend/sdl/AudioSync.h"
#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/backend/sdl/UiTreeReader.h"
#include "platform/backend/sdl/VoxelWorldSync.h"
#include "platform/backend/sdl/WindowBackend.h"

namespace Platform {
class Engine;
}

namespace Platform::Sdl {

class GameWindow {
 public:
  explicit GameWindow(const WindowOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void PumpEvents(Engine& engine);
  bool quitRequested() { return backend_.events().quitRequested(); }
  Renderer::Stats Draw(Engine& engine);
  bool SaveScreenshot(const std::string& path);
  void Present() { backend_.Present(); }

  WindowBackend& backend() { return backend_; }
  KeyboardFingers& keyboard() { return backend_.events().keyboard(); }

 private:
  WindowBackend backend_;
  SpriteTextures textures_;
  UiTreeReader ui_;
  VoxelWorldSync voxels_;
  AudioSync audio_;
  FrameScene frame_;
  long long frames_ = 0;
};

}  // namespace Platform::Sdl
