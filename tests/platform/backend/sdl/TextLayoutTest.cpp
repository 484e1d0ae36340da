/*
 * Checks how coloured text runs become glyphs and how those glyphs are broken into aligned lines,
 * using a fixed glyph width in place of a font. Decoding comes first and also fills one joined
 * string, into which the glyphs' byte ranges point. Layout then returns lines as ranges of glyph
 * indices, so a line can only be read back together with the glyph list it was made from.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/TextLayout.h"

namespace Platform::Sdl {
namespace {

// Every glyph 10 pixels wide.
float Advance(char32_t) { return 10.0f; }

std::string LineText(const std::vector<TextGlyph>& g, const TextLine& line, const std::string& joined) {
  // A line covers the glyphs from first up to but not including last. An empty line has no last
  // glyph to read, and empty text has no glyphs to index.
  if (line.first == line.last) return "";
  return joined.substr(g[line.first].byteBegin, g[line.last - 1].byteEnd - g[line.first].byteBegin);
}

UiText Box(float width, float height, UiAlign h, UiAlign v, bool wrap) {
  UiText t;
  t.boxMin = {100, 50};
  t.boxMax = {100 + width, 50 + height};
  t.horizontal = h;
  t.vertical = v;
  t.wrap = wrap;
  return t;
}

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // Ten glyphs fit in 100 pixels: "Full slot" takes 90, and adding " in" would make 120, so the
  // word moves down and the space shows in neither line.
  const Case cases[] = {
      {"Full slot in your house", 100, true, {"Full slot", "in your", "house"}},
      {"Full slot in your house", 100, false, {"Full slot in your house"}},
      {"abcdefghijkl", 50, true, {"abcde", "fghij", "kl"}},
      {"one\ntwo", 500, true, {"one", "two"}},
      {"end\n", 500, true, {"end", ""}},
      {"", 500, true, {""}},
  };
  for (const Case& c : cases) {
    std::string joined;
    auto glyphs = TextLayout::Decode({{c.text, Color::white()}}, joined);
    auto lines = TextLayout::Lay(glyphs, Advance, Box(c.width, 100, UiAlign::Start, UiAlign::Start, c.wrap), 20);
    std::vector<std::string> got;
    for (const TextLine& l : lines) got.push_back(LineText(glyphs, l, joined));
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(TextLayout, AlignsLinesInTheBox) {
  std::string joined;
  auto glyphs = TextLayout::Decode({{"ab\nabcd", Color::white()}}, joined);
  // Two lines of 20 make a block of 40, so its top is 50 + (100 - 40) / 2 = 80. Each line is
  // centred by its own width: "ab" starts at 100 + (100 - 20) / 2 = 140.
  auto centred = TextLayout::Lay(glyphs, Advance, Box(100, 100, UiAlign::Center, UiAlign::Center, true), 20);
  ASSERT_EQ(centred.size(), 2u);
  EXPECT_EQ(centred[0].origin, (Vector2{140, 80}));
  EXPECT_EQ(centred[1].origin, (Vector2{130, 100}));
  auto end = TextLayout::Lay(glyphs, Advance, Box(100, 100, UiAlign::End, UiAlign::End, true), 20);
  EXPECT_EQ(end[0].origin, (Vector2{180, 110}));
  EXPECT_EQ(end[1].origin, (Vector2{160, 130}));
}

TEST(TextLayout, DecodesUtf8PerRunColoursAndSurvivesBrokenBytes) {
  std::string joined;
  auto glyphs = TextLayout::Decode({{"$ ", Color::yellow()}, {"\xC3\xA9\xE2\x86\x92", Color::white()},
                                    {std::string("x\xFF", 2), Color::red()}},
                                   joined);
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_EQ(glyphs[0].colour, Color::yellow());
  EXPECT_EQ(glyphs[2].code, U'\u00E9');
  EXPECT_EQ(glyphs[2].colour, Color::white());
  EXPECT_EQ(glyphs[3].code, U'\u2192');
  EXPECT_EQ(glyphs[3].byteEnd - glyphs[3].byteBegin, 3u);
  EXPECT_EQ(glyphs[5].code, U'\uFFFD');
  EXPECT_EQ(glyphs[5].colour, Color::red());
  // A truncated sequence at the very end is one replacement glyph, not a read past the text.
  auto cut = TextLayout::Decode({{"\xE2\x86", Color::white()}}, joined);
  EXPECT_EQ(cut.size(), 2u);
}

}  // namespace
}  // namespace Platform::Sdl
