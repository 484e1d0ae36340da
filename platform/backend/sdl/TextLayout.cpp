/*
 * Turns coloured runs into placed lines in two steps. Decode joins the runs and yields glyphs that
 * remember their byte range in the joined string. Lay then groups those glyphs into index ranges,
 * measures them through the caller's advance function and aligns them in the box. A line holds
 * only indices into the glyph vector, so a caller must keep that vector and the joined string to
 * draw it.
 */
#include "platform/backend/sdl/TextLayout.h"

namespace Platform::Sdl {

namespace {

// One character from UTF-8; returns the bytes it used (at least 1).
int DecodeOne(const std::string& s, size_t at, char32_t& out) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(at);
  int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > s.size()) {
    out = 0xFFFD;
    return 1;
  }
  if (length == 1) {
    out = b0;
    return 1;
  }
  // Keeps the lead byte's payload bits; the loop then adds six bits per following byte. C3 A9
  // gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t code = b0 & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char b = byte(at + i);
    if ((b & 0xC0) != 0x80) {
      out = 0xFFFD;
      return 1;
    }
    code = (code << 6) | (b & 0x3F);
  }
  out = code;
  return length;
}

// Content larger than the span overhangs: with start 0, span 100 and used 140, Center gives -20
// and End gives -40.
float Aligned(UiAlign align, float start, float span, float used) {
  switch (align) {
    case UiAlign::Center: return start + (span - used) * 0.5f;
    case UiAlign::End: return start + span - used;
    case UiAlign::Start: break;
  }
  return start;
}

}  // namespace

std::vector<TextGlyph> TextLayout::Decode(const std::vector<UiGlyphRun>& runs, std::string& joined) {
  joined.clear();
  std::vector<TextGlyph> glyphs;
  for (const UiGlyphRun& run : runs) {
    size_t base = joined.size();
    joined += run.text;
    for (size_t at = base; at < joined.size();) {
      TextGlyph g;
      int used = DecodeOne(joined, at, g.code);
      g.byteBegin = static_cast<uint32_t>(at);
      g.byteEnd = static_cast<uint32_t>(at + used);
      g.colour = run.colour;
      glyphs.push_back(g);
      at += used;
    }
  }
  return glyphs;
}

std::vector<TextLine> TextLayout::Lay(const std::vector<TextGlyph>& glyphs,
                                      const std::function<float(char32_t)>& advance, const UiText& box,
                                      float lineHeight) {
  std::vector<TextLine> lines;
  float maxWidth = box.boxMax.x - box.boxMin.x;
  auto widthOf = [&](size_t first, size_t last) {
    float w = 0.0f;
    for (size_t i = first; i < last; ++i) w += advance(glyphs[i].code);
    return w;
  };

  size_t start = 0;
  // Runs with start equal to the glyph count too, so an empty text or a trailing '\n' yields an
  // empty line.
  while (start <= glyphs.size()) {
    size_t end = start;
    size_t lastSpace = SIZE_MAX;
    float width = 0.0f;
    size_t next = glyphs.size() + 1;  // where the following line starts
    for (; end < glyphs.size(); ++end) {
      char32_t c = glyphs[end].code;
      if (c == '\n') {
        next = end + 1;
        break;
      }
      float w = advance(c);
      // A space never triggers the break, so spaces may hang past the edge. Requiring one glyph
      // before a break keeps the loop advancing when a single glyph is wider than the box.
      if (box.wrap && end > start && width + w > maxWidth && c != ' ') {
        if (lastSpace != SIZE_MAX) {
          end = lastSpace;
          next = lastSpace + 1;
        } else {
          next = end;
        }
        break;
      }
      if (c == ' ') lastSpace = end;
      width += w;
    }
    if (end == glyphs.size()) next = glyphs.size() + 1;
    // Measured again because width may still count glyphs after the last space, which go to the
    // next line.
    lines.push_back({start, end, widthOf(start, end), {}});
    start = next;
  }

  float total = lineHeight * static_cast<float>(lines.size());
  float y = Aligned(box.vertical, box.boxMin.y, box.boxMax.y - box.boxMin.y, total);
  for (TextLine& line : lines) {
    line.origin = {Aligned(box.horizontal, box.boxMin.x, maxWidth, line.width), y};
    y += lineHeight;
  }
  return lines;
}

}  // namespace Platform::Sdl
