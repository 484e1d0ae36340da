#pragma once
// Lays out a text box of coloured runs: decodes UTF-8 (a malformed byte becomes U+FFFD and is skipped past), breaks
// lines at '\n' and, when the box wraps, at the last space that keeps the line inside the box's width (a word
// longer than the width breaks where it must), then places each line by the box's horizontal and vertical alignment.
// Pure: glyph widths come from the caller, so the layout can be checked without a font.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/sdl/UiDrawList.h"

namespace Platform::Sdl {

struct TextGlyph {
  char32_t code = 0;
  uint32_t byteBegin = 0;  // into the joined text
  uint32_t byteEnd = 0;
  Color colour;
};

struct TextLine {
  size_t first = 0;  // glyph range [first, last)
  size_t last = 0;
  float width = 0.0f;
  Vector2 origin;  // top left of the line, screen pixels (y down)
};

class TextLayout {
 public:
  // The runs' text joined into one string, one glyph per character with its run's colour.
  static std::vector<TextGlyph> Decode(const std::vector<UiGlyphRun>& runs, std::string& joined);
  static std::vector<TextLine> Lay(const std::vector<TextGlyph>& glyphs, const std::function<float(char32_t)>& advance,
                                   const UiText& box, float lineHeight);
};

}  // namespace Platform::Sdl
