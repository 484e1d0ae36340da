#pragma once
// Strict Base64 decoding with the standard alphabet (A-Z a-z 0-9 + /). The text must be a whole number of
// four-character groups; "=" may only pad the last group (one or two of them). Anything else - a character outside
// the alphabet (white space and line breaks included), a missing or misplaced "=", a cut-off group - throws
// Base64Error saying what was wrong. Pure: safe on any thread.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Platform {

class Base64Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Base64 {
 public:
  static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace Platform
