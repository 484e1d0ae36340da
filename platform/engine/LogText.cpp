#include "platform/engine/LogText.h"

#include <cstdint>

namespace Platform {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

void AppendCodePointEscape(std::string& out, std::uint32_t codePoint) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(codePoint >> shift) & 0xf];
}

// Length of the well-formed UTF-8 sequence starting at `at` (2 to 4 bytes) and its code point; 0 when the bytes
// there are not one (a stray continuation, an overlong form, a surrogate, past U+10FFFF or cut short).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    codePoint = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    codePoint = lead & 0x0f;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xbf)) return 0;
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  return length;
}

bool BreaksLines(std::uint32_t codePoint) {
  return (codePoint >= 0x80 && codePoint <= 0x9f) || codePoint == 0x2028 || codePoint == 0x2029;
}

// Appends the shown form of the character at `at` to `piece` and returns how many bytes of the text it took.
std::size_t ShowCharacter(std::string_view text, std::size_t at, bool escapeBackslash, std::string& piece) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == '\\' && escapeBackslash) {
    piece += "\\\\";
    return 1;
  }
  if (c == '\n') {
    piece += "\\n";
    return 1;
  }
  if (c == '\r') {
    piece += "\\r";
    return 1;
  }
  if (c == '\t') {
    piece += "\\t";
    return 1;
  }
  if (c < 0x20 || c == 0x7f) {
    AppendByteEscape(piece, c);
    return 1;
  }
  if (c < 0x80) {
    piece += static_cast<char>(c);
    return 1;
  }
  std::uint32_t codePoint = 0;
  const std::size_t length = DecodeUtf8(text, at, codePoint);
  if (length == 0) {
    AppendByteEscape(piece, c);
    return 1;
  }
  if (BreaksLines(codePoint)) {
    AppendCodePointEscape(piece, codePoint);
  } else {
    piece.append(text.substr(at, length));
  }
  return length;
}

std::string Show(std::string_view text, std::size_t maxChars, bool escapeBackslash) {
  std::string out;
  out.reserve(text.size() < maxChars ? text.size() : maxChars);
  std::size_t chars = 0;
  std::string piece;
  for (std::size_t at = 0; at < text.size();) {
    piece.clear();
    const std::size_t used = ShowCharacter(text, at, escapeBackslash, piece);
    // An escape or a plain character is ASCII, one character a byte; a UTF-8 sequence is one character.
    const std::size_t pieceChars = static_cast<unsigned char>(piece.front()) < 0x80 ? piece.size() : 1;
    if (chars + pieceChars > maxChars) {
      out += LogText::kCutMark;
      return out;
    }
    out += piece;
    chars += pieceChars;
    at += used;
  }
  return out;
}

}  // namespace

std::string LogText::Escape(std::string_view text, std::size_t maxChars) { return Show(text, maxChars, true); }

std::string LogText::OneLine(std::string_view message) { return Show(message, kMaxLineChars, false); }

}  // namespace Platform
