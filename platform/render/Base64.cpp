/*
 * Decode goes over the text twice: the first pass rejects foreign characters, then a bad length,
 * and the second reads four characters at a time through ReadGroup and packs them into one to
 * three bytes. ReadGroup depends on that first pass, because it neither checks bounds nor looks
 * for kInvalid. Failures leave through Reject as an exception, so a caller gets no partial result;
 * empty text gives an empty vector.
 */
#include "platform/render/Base64.h"

#include <string>

namespace Platform {

namespace {

constexpr int kPadding = -2;
constexpr int kInvalid = -1;

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return kPadding;
  return kInvalid;
}

// The unsigned cast keeps bytes above 127 positive in the message: 0xC3 reads as 195, not -61.
std::string Describe(char c) {
  auto code = static_cast<unsigned char>(c);
  if (code > 32 && code < 127) return std::string("character '") + c + "'";
  return "character code " + std::to_string(code);
}

[[noreturn]] void Reject(const std::string& why) { throw Base64Error("invalid Base64 text: " + why); }

// The four six-bit values of the group starting at `at`, with how many of them are padding (0 to 2).
int ReadGroup(std::string_view text, size_t at, bool last, int (&values)[4]) {
  int padding = 0;
  for (int i = 0; i < 4; ++i) {
    int v = ValueOf(text[at + static_cast<size_t>(i)]);
    if (v == kPadding) {
      ++padding;
      values[i] = 0;
      continue;
    }
    if (padding > 0) Reject("padding inside the text at " + std::to_string(at + static_cast<size_t>(i)));
    values[i] = v;
  }
  if (padding > 0 && !last) Reject("padding before the end");
  if (padding > 2) Reject("more than two padding characters");
  return padding;
}

}  // namespace

std::vector<uint8_t> Base64::Decode(std::string_view text) {
  // A stray character is the likelier fault than a miscount, so it is named first.
  for (size_t i = 0; i < text.size(); ++i) {
    if (ValueOf(text[i]) != kInvalid) continue;
    Reject(Describe(text[i]) + " at " + std::to_string(i) + " is not in the alphabet");
  }
  if (text.size() % 4 != 0) Reject("length " + std::to_string(text.size()) + " is not a multiple of 4");
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    int v[4];
    int padding = ReadGroup(text, at, at + 4 == text.size(), v);
    // "TWFu" gives 19, 22, 5, 46, packed as 0x4D616E and split into 77, 97, 110. "TQ==" gives 19,
    // 16, 0, 0, and its two paddings leave only 77.
    uint32_t bits = static_cast<uint32_t>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
    bytes.push_back(static_cast<uint8_t>(bits >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(bits >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(bits));
  }
  return bytes;
}

}  // namespace Platform
