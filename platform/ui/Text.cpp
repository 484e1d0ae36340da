/*
 * Turns a label's tagged text into positioned characters, four-vertex quads and link ranges.
 * Setters only mark the layout stale; textInfo() checks that mark, the rectangle and the metrics
 * version against the last layout and calls Layout when one differs. Layout parses the tags,
 * measures the characters, breaks lines and places them from the top line down.
 * FindIntersectingLink goes through textInfo(), so it tests current boxes, while preferredSize
 * parses and measures by itself and leaves the kept layout alone.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/TextMetrics.h"

namespace Platform {

namespace {

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000;
}
bool BreaksHere(char32_t c) { return c == U' ' || c == U'\t'; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Alignment as fractions: 0 left / top, 0.5 centre, 1 right / bottom.
float HorizontalFactor(TextAlignment a) {
  switch (a) {
    case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom: return 0.5f;
    case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight: return 1.0f;
    default: return 0.0f;
  }
}
float VerticalFactor(TextAlignment a) {
  switch (a) {
    case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right: return 0.5f;
    case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight: return 1.0f;
    default: return 0.0f;
  }
}

// Indices where each line starts, for characters with the given advances, breaking at '\n' and, when maxWidth is
// finite, at spaces or inside a word that alone is too wide.
std::vector<int> BreakLines(const std::u32string& chars, const std::vector<float>& adv, float maxWidth) {
  std::vector<int> starts;
  int n = static_cast<int>(chars.size());
  if (n == 0) return starts;
  starts.push_back(0);
  int lineStart = 0;
  int lastSpace = -1;
  float x = 0.0f;
  for (int i = 0; i < n; ++i) {
    char32_t c = chars[i];
    if (c == U'\n') {
      // A '\n' at the very end opens no further line: "a\n" has one line, while "a\n\nb" starts
      // lines at 0, 2 and 3.
      if (i + 1 < n) starts.push_back(i + 1);
      lineStart = i + 1;
      lastSpace = -1;
      x = 0.0f;
      continue;
    }
    // Spaces and tabs never force a break, so they may hang past the edge. Requiring i > lineStart
    // leaves at least one character on a line, even when maxWidth is narrower than that character.
    if (!BreaksHere(c) && x + adv[i] > maxWidth && i > lineStart) {
      // With advances of 10 and maxWidth 45, "ab cde" overflows at 'd' (i = 4): the last space is
      // 2, so the new line starts at 3 and x is recounted as 10 for the 'c' carried over. In
      // "abcdef" there is no space, so the line starts at 4 itself.
      lineStart = lastSpace >= lineStart ? lastSpace + 1 : i;
      starts.push_back(lineStart);
      lastSpace = -1;
      x = 0.0f;
      for (int k = lineStart; k < i; ++k) x += adv[k];
    }
    if (BreaksHere(c)) lastSpace = i;
    x += adv[i];
  }
  return starts;
}

// Trailing blanks, including the line's '\n', are not counted, so centred and right-aligned lines
// are placed by their visible end. Leading blanks do count, and a line of blanks has width 0.
float LineWidth(const std::u32string& chars, const std::vector<float>& adv, int first, int end) {
  while (end > first && IsBlank(chars[end - 1])) --end;
  float w = 0.0f;
  for (int i = first; i < end; ++i) w += adv[i];
  return w;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
  CanvasRegistry::MarkChanged(this);  // a size fitter may follow the text
}
void Text::SetColor(Color c) {
  Graphic::SetColor(c);
  // Layout bakes the label's colour into the mesh colours, so a new colour needs a new layout
  // although nothing moves.
  MarkDirty();
}
void Text::SetFontSize(float size) {
  fontSize_ = std::max(size, 1.0f);
  MarkDirty();
  CanvasRegistry::MarkChanged(this);
}
void Text::SetAlignment(TextAlignment a) {
  alignment_ = a;
  MarkDirty();
}
void Text::SetEnableWordWrapping(bool on) {
  wrap_ = on;
  MarkDirty();
}
void Text::SetEnableVertexGradient(bool on) {
  gradientOn_ = on;
  MarkDirty();
}
void Text::SetColorGradient(const VertexGradient& g) {
  gradient_ = g;
  MarkDirty();
}

TextInfo& Text::textInfo() {
  // Layout replaces info_ as a whole, so references to its elements and edits to its colours last
  // only until the next layout.
  if (dirty_ || !(rectTransform()->rect() == laidOutRect_) || laidOutMetrics_ != TextMetrics::version()) Layout();
  return info_;
}

void Text::ForceMeshUpdate() { Layout(); }

void Text::Layout() {
  dirty_ = false;
  ++meshVersion_;
  Rect r = rectTransform()->rect();
  laidOutRect_ = r;
  laidOutMetrics_ = TextMetrics::version();
  info_ = TextInfo{};
  ParsedText parsed = RichTextParser::Parse(text_, richText_);
  const std::u32string& chars = parsed.characters;
  int n = static_cast<int>(chars.size());
  std::vector<float> adv(n);
  for (int i = 0; i < n; ++i) adv[i] = TextMetrics::Advance(chars[i], fontSize_);

  // An infinite width makes the overflow test in BreakLines always fail, which leaves '\n' as the
  // only break.
  float maxWidth = wrap_ && r.width > 0.0f ? r.width : std::numeric_limits<float>::infinity();
  std::vector<int> starts = BreakLines(chars, adv, maxWidth);
  info_.lineCount = static_cast<int>(starts.size());
  float lineHeight = TextMetrics::LineHeight(fontSize_);
  float blockHeight = lineHeight * static_cast<float>(starts.size());
  // y points up, so the block hangs down from top. With height 100 and a block of 40, the spare 60
  // puts top at yMax, yMax - 30 or yMax - 60. A block taller than the rectangle makes the spare
  // negative, and centred text then overflows equally above and below.
  float top = r.yMax() - (r.height - blockHeight) * VerticalFactor(alignment_);

  for (const ParsedLink& link : parsed.links) {
    std::u32string_view span(chars);
    std::string linkText = RichTextParser::EncodeUtf8(span.substr(link.firstCharacterIndex, link.characterCount));
    info_.linkInfo.push_back({link.id, linkText, link.firstCharacterIndex, link.characterCount});
  }

  for (size_t line = 0; line < starts.size(); ++line) {
    int first = starts[line];
    // The range keeps the line's blanks and '\n', so characterInfo stays index for index with the
    // parsed characters that the links refer to.
    int end = line + 1 < starts.size() ? starts[line + 1] : n;
    float lineTop = top - lineHeight * static_cast<float>(line);
    float pen = r.xMin() + (r.width - LineWidth(chars, adv, first, end)) * HorizontalFactor(alignment_);
    for (int i = first; i < end; ++i) {
      TextCharacterInfo ci;
      ci.character = chars[i];
      ci.bottomLeft = {pen, lineTop - lineHeight};
      ci.topRight = {pen + adv[i], lineTop};
      ci.linkIndex = parsed.linkIndex[i];
      ci.lineNumber = static_cast<int>(line);
      const std::optional<Color>& tag = parsed.colors[i];
      Color label = color();
      ci.color = tag ? Color{tag->r, tag->g, tag->b, tag->a * label.a} : label;
      ci.isVisible = !IsBlank(chars[i]);
      if (ci.isVisible) {
        ci.vertexIndex = static_cast<int>(info_.mesh.vertices.size());
        info_.mesh.vertices.push_back({ci.bottomLeft.x, ci.bottomLeft.y, 0.0f});
        info_.mesh.vertices.push_back({ci.bottomLeft.x, ci.topRight.y, 0.0f});
        info_.mesh.vertices.push_back({ci.topRight.x, ci.topRight.y, 0.0f});
        info_.mesh.vertices.push_back({ci.topRight.x, ci.bottomLeft.y, 0.0f});
        // This order must match the four vertices pushed above, since colours are paired with
        // vertices by index.
        const Color corners[4] = {gradient_.bottomLeft, gradient_.topLeft, gradient_.topRight, gradient_.bottomRight};
        for (const Color& corner : corners)
          info_.mesh.colors.push_back(gradientOn_ ? Multiply(ci.color, corner) : ci.color);
      }
      info_.characterInfo.push_back(ci);
      pen += adv[i];
    }
  }
}

std::string Text::GetParsedText() {
  return RichTextParser::EncodeUtf8(RichTextParser::Parse(text_, richText_).characters);
}

Vector2 Text::preferredSize() {
  ParsedText parsed = RichTextParser::Parse(text_, richText_);
  const std::u32string& chars = parsed.characters;
  int n = static_cast<int>(chars.size());
  if (n == 0) return Vector2::zero();
  std::vector<float> adv(n);
  for (int i = 0; i < n; ++i) adv[i] = TextMetrics::Advance(chars[i], fontSize_);
  std::vector<int> starts = BreakLines(chars, adv, std::numeric_limits<float>::infinity());
  float width = 0.0f;
  for (size_t line = 0; line < starts.size(); ++line) {
    int end = line + 1 < starts.size() ? starts[line + 1] : n;
    width = std::max(width, LineWidth(chars, adv, starts[line], end));
  }
  return {width, TextMetrics::LineHeight(fontSize_) * static_cast<float>(starts.size())};
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) {
  const TextInfo& info = textInfo();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) return -1;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (c.linkIndex < 0) continue;
    // Boxes are half open: a point on the edge shared by two neighbours in a line belongs to the
    // right one, and a character with zero advance is never hit.
    if (local.x >= c.bottomLeft.x && local.x < c.topRight.x && local.y >= c.bottomLeft.y && local.y < c.topRight.y)
      return c.linkIndex;
  }
  return -1;
}

}  // namespace Platform
