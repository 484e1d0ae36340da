#pragma once
// What a log text must look like when it carries text read from a file: one line without raw control characters,
// short whatever the file held, and (for `shown`, the escaped start of the file's text) escaped and cut with "…".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

inline void ExpectOneShortLine(const std::string& text) {
  const bool raw = std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  EXPECT_FALSE(raw) << "a raw control character in: " << text.substr(0, 300);
  EXPECT_LT(text.size(), 2000u) << text.substr(0, 300);
}

// Whether some text shows `shown` followed by the file's filler 'A's and the cut mark.
inline bool SomeTextShowsEscapedAndCut(const std::vector<std::string>& texts, const std::string& shown) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    const std::size_t at = text.find(shown + "AAAA");
    return at != std::string::npos && text.find("AAAA…", at) != std::string::npos;
  });
}

}  // namespace TestSupport
