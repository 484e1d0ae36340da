#pragma once
// Draws a UiDrawList through Dear ImGui's draw lists and its OpenGL 3 renderer, with a DejaVu font baked once into
// ImGui's atlas at start (text of any size is drawn from it, scaled). ImGui is used only as a drawing layer: it
// reads no input, keeps no settings file and draws no windows of its own. One UiPainter per window; the GL context
// must be current for its whole life. Textures made here are GL textures the draw list refers to by id.
#include <cstdint>
#include <string>

#include "platform/backend/sdl/RgbaImage.h"
#include "platform/backend/sdl/UiDrawList.h"

struct SDL_Window;
struct ImFont;

namespace Platform::Sdl {

class UiPainter {
 public:
  // A missing font file is logged and ImGui's built-in font used instead.
  UiPainter(SDL_Window* window, void* glContext, const std::string& fontPath);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void Draw(const UiDrawList& list);

  uint32_t CreateTexture(const RgbaImage& image);  // 0 for an empty picture
  void DestroyTexture(uint32_t texture);
  // Width and height of a single line of text at a size, in pixels; the advance of one character.
  Vector2 MeasureText(const std::string& text, float fontSize) const;
  float Advance(char32_t character, float fontSize) const;
  bool usingFontFile() const { return usingFontFile_; }

 private:
  void DrawText(const UiText& text);
  void DrawGlyphs(const UiGlyphs& glyphs);
  void DrawPolygon(const UiPolygon& polygon);

  ImFont* font_ = nullptr;
  bool usingFontFile_ = false;
};

}  // namespace Platform::Sdl
