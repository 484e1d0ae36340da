#pragma once
// Draws a UiDrawList through Dear ImGui's draw lists and its OpenGL 3 renderer, with a DejaVu font baked once into
// ImGui's atlas at start (text of any size is drawn from it, scaled). ImGui is used only as a drawing layer: it
// reads no input, keeps no settings file and draws no windows of its own. One UiPainter per window; the GL context
// must be current for its whole life. Textures made here are GL textures the draw list refers to by id.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/sdl/RgbaImage.h"
#include "platform/backend/sdl/UiDrawList.h"

struct SDL_Window;
struct ImFont;
struct ImDrawList;
struct ImDrawCmd;

namespace Platform::Sdl {

class UiPainter {
 public:
  // A missing font file is logged and ImGui's built-in font used instead.
  UiPainter(SDL_Window* window, void* glContext, const std::string& fontPath);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // Camera views in the list are drawn by `drawView` (view index, screen box with the origin at the top left) at their
  // place in the drawing order; without one they are skipped.
  using ViewDrawer = std::function<void(size_t view, Vector2 min, Vector2 max)>;
  void Draw(const UiDrawList& list, const ViewDrawer& drawView = {});

  uint32_t CreateTexture(const RgbaImage& image);  // 0 for an empty picture
  void DestroyTexture(uint32_t texture);
  float Advance(char32_t character, float fontSize) const;
  bool usingFontFile() const { return usingFontFile_; }

 private:
  void DrawText(const UiText& text);
  void DrawGlyphs(const UiGlyphs& glyphs);
  void DrawPolygon(const UiPolygon& polygon);
  static void DrawViewCallback(const ImDrawList* list, const ImDrawCmd* command);

  // The views and their drawer of the Draw under way, read by the draw-list callback.
  std::vector<UiCameraView> views_;
  ViewDrawer drawView_;

  ImFont* font_ = nullptr;
  bool usingFontFile_ = false;
};

}  // namespace Platform::Sdl
