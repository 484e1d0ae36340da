/*
 * Owns the SDL video subsystem, the window and its GL context as one unit. The constructor builds
 * them in that order and the destructor takes them down in reverse. A failure part way undoes the
 * earlier steps before throwing, since the destructor does not run for an object whose constructor
 * threw.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/backend/sdl/Gl.h"

namespace Platform::Sdl {

namespace {

// A variable that is set but empty counts as no display.
bool DisplayNamed() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

bool SdlWindow::DisplayAvailable() {
  if (!DisplayNamed()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool any = SDL_GetNumVideoDisplays() > 0;
  // SDL counts subsystem starts, so this undoes only the start made above and leaves a window that
  // is already open its video.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

SdlWindow::SdlWindow(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SdlError("SDL video did not start"));
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    // The message is taken before the cleanup, whose own SDL calls could replace the error text.
    std::string error = SdlError("window could not be made");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(error);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string error = SdlError("OpenGL 3.3 core context could not be made");
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(error);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
  SetVsync(options.vsync);
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for, and the video subsystem goes last.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void SdlWindow::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::string SdlWindow::DescribeGl() const {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString returns null on failure, for example without a current context; a std::string
    // must not be built from that.
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

}  // namespace Platform::Sdl
