/*
 * Turns UTF-8 text into per-character arrays of code points, colours and link indexes. Parse
 * decodes the whole text first, then walks it by code point, handing the content of each bracket
 * pair to Builder::Tag and writing whatever that refuses through Builder::Literal. The Builder
 * holds the state between characters, a stack of colours and at most one open link, and writes
 * straight into the result.
 */
#include "platform/ui/RichTextParser.h"

namespace Platform {

namespace {

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

std::u32string Lower(std::u32string_view s) {
  std::u32string out(s);
  for (char32_t& c : out)
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
  return out;
}

std::u32string_view Unquote(std::u32string_view v) {
  // The length test keeps a lone quote mark from counting as both the opening and the closing one.
  if (v.size() >= 2 && v.front() == U'"' && v.back() == U'"') return v.substr(1, v.size() - 2);
  return v;
}

bool StartsWith(std::u32string_view s, std::u32string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

class Builder {
 public:
  explicit Builder(ParsedText& out) : out_(out) {}

  // The three pushes belong together: characters, colors and linkIndex are parallel arrays and
  // must stay equally long.
  void Literal(char32_t c) {
    out_.characters.push_back(c);
    out_.colors.push_back(colours_.empty() ? std::nullopt : std::optional<Color>(colours_.back()));
    out_.linkIndex.push_back(openLink_);
  }

  // Applies a tag's content (between the brackets); false when it is not a tag we know.
  bool Tag(std::u32string_view content) {
    // Only the tag name is matched in lower case; values are cut from the original content, so a
    // link id keeps its letter case.
    std::u32string lower = Lower(content);
    if (StartsWith(lower, U"color=")) {
      Color c;
      std::u32string value(Unquote(content.substr(6)));
      // Refusing before the push leaves the colour stack as it was, and the caller then shows the
      // tag as text.
      if (!RichTextParser::ParseHexColor(RichTextParser::EncodeUtf8(value), c)) return false;
      colours_.push_back(c);
      return true;
    }
    if (lower == U"/color") {
      if (!colours_.empty()) colours_.pop_back();
      return true;
    }
    if (StartsWith(lower, U"link=")) {
      // The open link gets its count here, before openLink_ moves on to the new one.
      CloseLink();
      out_.links.push_back({RichTextParser::EncodeUtf8(Unquote(content.substr(5))),
                            static_cast<int>(out_.characters.size()), 0});
      openLink_ = static_cast<int>(out_.links.size()) - 1;
      return true;
    }
    if (lower == U"/link") {
      CloseLink();
      return true;
    }
    return false;
  }

  void CloseLink() {
    if (openLink_ < 0) return;
    ParsedLink& link = out_.links[openLink_];
    // For "ab<link=x>cd</link>" the link starts at 2 and four characters exist by now, so its
    // count is 2. Tags add no characters and so never enter the count.
    link.characterCount = static_cast<int>(out_.characters.size()) - link.firstCharacterIndex;
    openLink_ = -1;
  }

 private:
  ParsedText& out_;
  std::vector<Color> colours_;
  int openLink_ = -1;
};

}  // namespace

bool RichTextParser::ParseHexColor(std::string_view hex, Color& out) {
  // The two allowed lengths leave an even number of digits after the '#', which keeps hex[i + 1]
  // in range below.
  if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 255, 128, 0, 255. `out`
  // is written only once every digit has been accepted.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 1, b = 0; i < hex.size(); i += 2, ++b) {
    int hi = HexDigit(static_cast<unsigned char>(hex[i]));
    int lo = HexDigit(static_cast<unsigned char>(hex[i + 1]));
    if (hi < 0 || lo < 0) return false;
    bytes[b] = hi * 16 + lo;
  }
  out = Color32{static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]), static_cast<uint8_t>(bytes[2]),
                static_cast<uint8_t>(bytes[3])}
            .ToColor();
  return true;
}

ParsedText RichTextParser::Parse(std::string_view text, bool richText) {
  ParsedText out;
  std::u32string chars = DecodeUtf8(text);
  Builder b(out);
  for (size_t i = 0; i < chars.size();) {
    if (richText && chars[i] == U'<') {
      size_t close = chars.find(U'>', i + 1);
      if (close != std::u32string::npos &&
          b.Tag(std::u32string_view(chars).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // A refused '<' is written alone and scanning resumes right after it, so in
    // "<3<color=#FF0000>" the tag behind the stray bracket is still found.
    b.Literal(chars[i]);
    ++i;
  }
  // A link left open would otherwise keep its initial count of 0.
  b.CloseLink();
  return out;
}

std::u32string RichTextParser::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  constexpr char32_t kBad = 0xFFFD;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(kBad);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: for E2 82 AC the mask is 0x0F, leaving 2, and the two
    // continuation bytes bring it to 0x20AC.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(kBad);
      // Skips just the lead byte, so the byte that broke the sequence is read afresh: C3 41 gives
      // U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string RichTextParser::EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace Platform
