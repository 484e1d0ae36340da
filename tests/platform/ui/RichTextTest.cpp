/*
 * Covers the way from tagged text to a coloured, laid-out label. The parser tests check the
 * characters, per-character colours and links that come out of a string, including malformed tags
 * and bytes. The label tests then read textInfo, which holds characters, lines, links and mesh,
 * and compare it with positions worked out from fixed metrics. Two tests replace those metrics for
 * all labels and must put the fixed ones back, or later tests would measure differently.
 */
#include <functional>
#include <optional>

#include "platform/ui/RichTextParser.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "tests/platform/ui/UiFixture.h"

namespace UiTest {

using Platform::Color;
using Platform::RichTextParser;

// A colour as the tags write it, for readable expectations.
Color Hex(const char* hex) {
  Color c;
  // A mistyped literal fails here under its own text and not later as a puzzling colour mismatch.
  EXPECT_TRUE(RichTextParser::ParseHexColor(hex, c)) << hex;
  return c;
}

// A text, what it reads without its tags, and each character's tag colour (none: the label's colour).
struct ParseCase {
  const char* name;
  const char* text;
  const char* plain;
  // Line breaks count as characters and kept tags count letter by letter, so the length must equal
  // that of plain.
  std::vector<std::optional<Color>> runs;  // colour of each run of characters, one entry per character
};

TEST(RichTextParserTest, ColourTagsColourTheirCharactersAndTheRestStaysLiteral) {
  const auto red = Hex("#FF0000");
  const auto clearRed = Hex("#FF000000");
  const auto green = Hex("#00ff00");
  // An empty optional stands for "no tag colour", which differs from a tag that happens to name
  // the label's colour.
  const std::optional<Color> label;
  // Text is kept when it isn't a valid tag: "#F00" has three digits where six or eight are taken,
  // so all 12 characters of that tag plus the "x" make 13 uncoloured entries. Closing a nested
  // colour goes back to the enclosing one, and a closing tag with nothing open vanishes.
  const ParseCase cases[] = {
      {"six digits", "a<color=#FF0000>bc</color>d", "abcd", {label, red, red, label}},
      {"eight digits with alpha", "<color=#FF000000>.</color>", ".", {clearRed}},
      {"quoted value, any case", "<COLOR=\"#00ff00\">x</Color>", "x", {green}},
      {"nested colours return to the outer one", "<color=#FF0000>a<color=#00ff00>b</color>c</color>d", "abcd",
       {red, green, red, label}},
      {"unclosed colour runs to the end", "<color=#00ff00>ab", "ab", {green, green}},
      {"stray closing tag is dropped", "a</color>b", "ab", {label, label}},
      {"unknown tag kept as text", "<b>x", "<b>x", {label, label, label, label}},
      {"bad colour value kept as text", "<color=#F00>x", "<color=#F00>x", std::vector<std::optional<Color>>(13)},
      {"lone angle bracket", "I <3 bots", "I <3 bots", std::vector<std::optional<Color>>(9)},
      {"the free lock label", "60s\n\n<color=#FF0000>free</color>", "60s\n\nfree",
       {label, label, label, label, label, red, red, red, red}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Platform::ParsedText parsed = RichTextParser::Parse(c.text);
    // Parsed characters are code points, so they are encoded again to compare them with a plain
    // string.
    EXPECT_EQ(RichTextParser::EncodeUtf8(parsed.characters), c.plain);
    EXPECT_EQ(parsed.colors, c.runs);
  }
  // With the second argument false, even a well-formed tag stays in the text.
  EXPECT_EQ(RichTextParser::EncodeUtf8(RichTextParser::Parse("<color=#FF0000>x", false).characters),
            "<color=#FF0000>x");
}

TEST(RichTextParserTest, LinksCoverTheirCharacters) {
  Platform::ParsedText p = RichTextParser::Parse(
      "See <link=\"https://example.org/privacy\">our <color=#00FF00>policy</color></link> or <link=faq>help");
  ASSERT_EQ(p.links.size(), 2u);
  EXPECT_EQ(p.links[0].id, "https://example.org/privacy");
  // Indexes count characters after the tags are removed: "See " takes 0..3, so "our policy" covers
  // 4..13. The colour tag inside the link adds nothing to its length.
  EXPECT_EQ(p.links[0].firstCharacterIndex, 4);
  EXPECT_EQ(p.links[0].characterCount, 10);
  EXPECT_EQ(p.links[1].id, "faq");
  EXPECT_EQ(p.links[1].characterCount, 4);  // closed by the end of the text
  // The map from character to link is checked on both sides of each border: 3 and 14 are the
  // spaces around the link.
  EXPECT_EQ(p.linkIndex[3], -1);
  EXPECT_EQ(p.linkIndex[4], 0);
  EXPECT_EQ(p.linkIndex[13], 0);
  EXPECT_EQ(p.linkIndex[14], -1);
  // Character 8 is the "p" of "policy", so colours and links can overlap.
  EXPECT_EQ(p.colors[8], Hex("#00FF00"));
}

TEST(RichTextParserTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
  // Sequences of two, three and four bytes are mixed with plain letters, so each length has to
  // survive the round trip.
  std::string text = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
  EXPECT_EQ(RichTextParser::EncodeUtf8(RichTextParser::DecodeUtf8(text)), text);
  // A sequence cut off by the end of the string gives one replacement character.
  EXPECT_EQ(RichTextParser::DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  EXPECT_EQ(RichTextParser::DecodeUtf8("\xFF" "b"), (std::u32string{0xFFFD, U'b'}));
  // The first byte announces two more, but "(" can't continue it. That byte alone is replaced, "("
  // is read again as itself, and the leftover last byte gives a second replacement.
  EXPECT_EQ(RichTextParser::DecodeUtf8("\xE2\x28\xA1"), (std::u32string{0xFFFD, U'(', 0xFFFD}));
}

class TextLabelTest : public UiFixture {
 protected:
  // A label whose rectangle covers r on an overlay canvas (fixed metrics: 0.5 x font size per character).
  Platform::Text* Label(Rect r, const std::string& text, float fontSize = 20.0f) {
    // Each call makes a canvas of its own, so two labels in one test don't share a parent.
    Platform::Canvas* canvas = MakeCanvas("Canvas");
    auto* label = Box("Label", canvas, r)->gameObject()->AddComponent<Platform::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
  }
};

TEST_F(TextLabelTest, CharactersTakeTagColoursWithTheLabelsAlpha) {
  Platform::Text* label = Label({0, 0, 400, 100}, "Locked:\n9s\n<color=#FF000000>.</color> <color=#00FF0080>ok");
  label->SetColor({1, 1, 1, 0.5f});
  const Platform::TextInfo& info = label->textInfo();
  // The plain text has 15 characters: the line breaks are at 7 and 10, the dot at 11, a space at
  // 12 and "ok" at 13..14. The indexes below rely on this.
  ASSERT_EQ(label->GetParsedText(), "Locked:\n9s\n. ok");
  EXPECT_EQ(info.lineCount, 3);
  EXPECT_EQ(info.characterInfo[0].color, (Color{1, 1, 1, 0.5f}));
  const Platform::TextCharacterInfo& dot = info.characterInfo[11];
  EXPECT_TRUE(dot.isVisible);  // a transparent dot still takes its place
  EXPECT_EQ(dot.color.a, 0.0f);
  // The tag's alpha of 0x80 is 128 / 255 and is multiplied by the label's 0.5. The tag replaces
  // the label's colour but not its transparency.
  EXPECT_NEAR(info.characterInfo[13].color.a, (128.0f / 255.0f) * 0.5f, 1e-6f);
  // Visible characters own four vertices each; spaces and line breaks none.
  EXPECT_EQ(info.mesh.vertices.size(), 4u * 12u);
  // A line break keeps its entry in characterInfo so that indexes match the text, but owns no
  // vertices, hence the index of -1.
  EXPECT_FALSE(info.characterInfo[7].isVisible);
  EXPECT_EQ(info.characterInfo[7].vertexIndex, -1);
}

TEST_F(TextLabelTest, LayoutFollowsAlignmentAndWrapsAtSpaces) {
  // 20 px font: 10 px per character, 24 px per line; the box is 100 x 100 at (0, 0), pivot bottom-left.
  Platform::Text* label = Label({0, 0, 100, 100}, "aaaa bbbb cccccccccccc");
  struct Case {
    Platform::TextAlignment alignment;
    int character;
    Vector2 bottomLeft;
  };
  // Ten characters fit a line, so the 12-letter word fills the second line with characters 10..19
  // and leaves 20 and 21 for the third. Line bottoms are 100 - 24 = 76, then 52 and 28. Centred,
  // the 90 px line starts at (100 - 90) / 2 = 5 and, with its top at 86, ends at 62; the space
  // where the line wraps adds no width.
  const Case cases[] = {
      {Platform::TextAlignment::TopLeft, 0, {0, 76}},       // "aaaa bbbb" fits 90 px on the first line
      {Platform::TextAlignment::TopLeft, 5, {50, 76}},
      {Platform::TextAlignment::TopLeft, 10, {0, 52}},      // the long word breaks between characters
      {Platform::TextAlignment::TopLeft, 20, {0, 28}},
      {Platform::TextAlignment::Center, 0, {5, 62}},        // the 72 px block centred: its top at 86
      {Platform::TextAlignment::BottomRight, 21, {90, 0}},  // "cc" on the last line, right-aligned
  };
  for (const Case& c : cases) {
    label->SetAlignment(c.alignment);
    const Platform::TextCharacterInfo& ch = label->textInfo().characterInfo[c.character];
    EXPECT_NEAR(ch.bottomLeft.x, c.bottomLeft.x, 1e-3f) << static_cast<int>(c.alignment) << " char " << c.character;
    EXPECT_NEAR(ch.bottomLeft.y, c.bottomLeft.y, 1e-3f) << static_cast<int>(c.alignment) << " char " << c.character;
  }
  EXPECT_EQ(label->textInfo().lineCount, 3);
  // The preferred size ignores the box and wrapping: 22 characters x 10 px on a single line.
  EXPECT_EQ(label->preferredSize(), (Vector2{220, 24}));
  label->SetEnableWordWrapping(false);
  EXPECT_EQ(label->textInfo().lineCount, 1);
}

TEST_F(TextLabelTest, EditedVertexColoursLastUntilTheLabelChanges) {
  Platform::Text* label = Label({0, 0, 300, 50}, "Rainbow");
  // The reference is not const on purpose: the mesh colours are edited in place, as an effect
  // would do it.
  Platform::TextInfo& info = label->textInfo();
  for (Color& c : info.mesh.colors) c = Color::red();
  label->UpdateVertexData();
  // Reading textInfo again must return the edited mesh and not lay the text out anew, as nothing
  // the layout depends on has changed.
  EXPECT_EQ(label->textInfo().mesh.colors.front(), Color::red());
  // New text makes a new layout, which drops the edits and goes back to the label's own colour.
  label->SetText("Rainbow!");
  EXPECT_EQ(label->textInfo().mesh.colors.front(), Color::white());
  label->SetEnableVertexGradient(true);
  // The first two colours belong to the top corners and the last two to the bottom ones, while a
  // character's vertices begin at the bottom-left and go up.
  label->SetColorGradient({Color::white(), Color::white(), Color::black(), Color::black()});
  const auto& colors = label->textInfo().mesh.colors;
  EXPECT_EQ(colors[0], Color::black());  // bottom-left corner
  EXPECT_EQ(colors[1], Color::white());  // top-left corner
}

// A kept layout is the one a fresh layout gives: after each change, textInfo() matches a twin laid out afresh.
TEST_F(TextLabelTest, AKeptLayoutIsRedoneWhenAnythingItReadsChanges) {
  Platform::Text* label = Label({0, 0, 300, 50}, "Rainbow bot");
  Platform::Text* twin = Label({0, 0, 300, 50}, "Rainbow bot");
  Platform::RectTransform* box = label->rectTransform();
  Platform::RectTransform* twinBox = twin->rectTransform();
  struct Case {
    const char* what;
    std::function<void(Platform::Text*, Platform::RectTransform*)> change;
  };
  // Changes pile up from case to case on the same two labels, so order matters. The last case puts
  // the fixed metrics back, which the tests after this one need.
  const Case cases[] = {
      {"nothing changed", [](Platform::Text*, Platform::RectTransform*) {}},
      {"new text", [](Platform::Text* t, Platform::RectTransform*) { t->SetText("Rainbow bot 2"); }},
      {"wider box", [](Platform::Text*, Platform::RectTransform* r) { r->SetSizeDelta({400, 50}); }},
      {"pivot moved, same size", [](Platform::Text*, Platform::RectTransform* r) { r->SetPivot({0.5f, 0.5f}); }},
      {"box moved", [](Platform::Text*, Platform::RectTransform* r) { r->SetAnchoredPosition({30, 40}); }},
      {"new colour", [](Platform::Text* t, Platform::RectTransform*) { t->SetColor(Color::red()); }},
      {"backend metrics", [](Platform::Text*, Platform::RectTransform*) {
         Platform::TextMetrics::SetAdvance([](char32_t, float size) { return size * 0.3f; });
       }},
      {"fixed metrics again", [](Platform::Text*, Platform::RectTransform*) { Platform::TextMetrics::SetAdvance(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this read there might be no kept layout to go stale, and the comparison would prove
    // nothing.
    label->textInfo();  // laid out before the change
    c.change(label, box);
    // The metrics are shared by all labels, so for those cases the second call just sets the same
    // function again.
    c.change(twin, twinBox);
    // The twin is forced to lay out from scratch, while the first label has to notice the change
    // by itself.
    twin->ForceMeshUpdate();
    const Platform::TextInfo& kept = label->textInfo();
    const Platform::TextInfo& fresh = twin->textInfo();
    EXPECT_EQ(kept.mesh.vertices, fresh.mesh.vertices);
    EXPECT_EQ(kept.mesh.colors, fresh.mesh.colors);
    EXPECT_EQ(kept.lineCount, fresh.lineCount);
  }
}

TEST_F(TextLabelTest, LinksAreFoundUnderTheScreenPoint) {
  // 20 px font: "Read " covers x 100..150, the link "the terms" 150..240 on the line y 176..200.
  Platform::Text* label = Label({100, 100, 600, 100}, "Read <link=\"terms\">the terms</link> today");
  struct Case {
    Vector2 point;
    int link;
  };
  // Hits are taken near both ends of the link. The misses lie in "Read ", just past the link's end
  // at 240, below the line, and outside the label altogether.
  const Case cases[] = {{{155, 190}, 0}, {{195, 190}, 0}, {{239, 180}, 0}, {{145, 190}, -1},
                        {{245, 190}, -1}, {{155, 150}, -1}, {{10, 10}, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(label->FindIntersectingLink(c.point, nullptr), c.link) << c.point.x << "," << c.point.y;
  EXPECT_EQ(label->textInfo().linkInfo[0].GetLinkID(), "terms");
  // The link's text is what is shown, without its tags, while its id is the value in the tag.
  EXPECT_EQ(label->textInfo().linkInfo[0].GetLinkText(), "the terms");
}

TEST_F(TextLabelTest, BackendMetricsReplaceTheFixedOnes) {
  // Widths now depend on the character: at size 20, "W" takes 20 px and "i" takes 5, together 25.
  Platform::TextMetrics::SetAdvance([](char32_t c, float size) { return c == U'W' ? size : size * 0.25f; });
  Platform::Text* label = Label({0, 0, 400, 100}, "Wi");
  EXPECT_EQ(label->preferredSize().x, 25.0f);
  // A null function brings the fixed metrics back, so both characters measure 10 px again.
  Platform::TextMetrics::SetAdvance(nullptr);
  label->ForceMeshUpdate();
  EXPECT_EQ(label->preferredSize().x, 20.0f);
}

}  // namespace UiTest
