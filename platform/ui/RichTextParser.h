#pragma once
// Reads a label's text into characters with their colour and link. Tags understood (names in any letter case):
//   <color=#RRGGBB>, <color=#RRGGBBAA>, also with the value in double quotes: the characters that follow take that
//       colour until the matching </color>; colours nest, and </color> returns to the one before.
//   <link="id"> or <link=id> ... </link>: the characters between belong to the link "id"; a new <link> closes an
//       open one, and a link left open ends with the text.
// Anything else in angle brackets (unknown tags, a colour value that is not 6 or 8 hex digits, a '<' without a
// closing '>') is kept as literal text, so a stray "<3" in a name shows as written. A </color> or </link> with
// nothing to close is dropped. Without rich text every character is literal. Bytes that are not valid UTF-8 read
// as U+FFFD.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace Platform {

struct ParsedLink {
  std::string id;
  int firstCharacterIndex = 0;
  int characterCount = 0;
};

struct ParsedText {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;  // per character: the tag colour, or none (the label's colour)
  std::vector<int> linkIndex;                // per character: index into links, or -1
  std::vector<ParsedLink> links;
};

class RichTextParser {
 public:
  static ParsedText Parse(std::string_view text, bool richText = true);
  static bool ParseHexColor(std::string_view hex, Color& out);  // "#RRGGBB" or "#RRGGBBAA"
  static std::u32string DecodeUtf8(std::string_view text);
  static std::string EncodeUtf8(std::u32string_view text);
};

}  // namespace Platform
