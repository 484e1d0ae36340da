/*
 * Tests that log text comes out visible, on one line and limited in length. Two tests run tables
 * of cases through LogText::Escape; the last sends messages through Log and collects what a
 * listener receives, which shows that Log leaves backslashes alone where Escape doubles them.
 */
#include "platform/engine/LogText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

using Platform::LogText;

namespace {

TEST(LogTextTest, ControlsBackslashesAndBrokenUtf8AreShownAsEscapes) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "Ombrel.PlayerData", "Ombrel.PlayerData"},
      {"line breaks and tabs", "a\nb\rc\td", R"(a\nb\rc\td)"},
      {"escape sequence", "\x1b[2J", R"(\x1b[2J)"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), R"(a\x00b\x7f)"},
      {"a backslash stays distinguishable from an escape", R"(a\nb)", R"(a\\nb)"},
      {"other languages stay", "nâng cấp đồ 🐱", "nâng cấp đồ 🐱"},
      {"C1 control in UTF-8", std::string("a\xc2\x9b") + "b", R"(a\u009bb)"},
      {"line separator", std::string("a\xe2\x80\xa8") + "b", R"(a\u2028b)"},
      {"stray continuation byte", std::string("a\x80") + "b", R"(a\x80b)"},
      {"overlong form", "\xc0\xaf", R"(\xc0\xaf)"},
      {"surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)"},
      {"sequence cut short at the end", "a\xe2\x82", R"(a\xe2\x82)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogText::Escape(c.text), c.shown) << c.what;
}

TEST(LogTextTest, LongTextIsCutAtAWholeCharacterWithAMark) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t maxChars;
    std::string shown;
  };
  // The limit counts characters as shown, and the mark comes on top of it. With "abc\n" and a
  // limit of 4, one place is left but the escape needs two, so it is dropped whole.
  const Case cases[] = {
      {"exactly the limit is kept whole", std::string(200, 'a'), 200, std::string(200, 'a')},
      {"one past the limit is cut", std::string(201, 'a'), 200, std::string(200, 'a') + "…"},
      {"an escape is never split", "abc\n", 4, "abc…"},
      {"an escape counts its length", "a\nb", 3, R"(a\n…)"},
      {"a UTF-8 sequence counts once", "ééééé", 3, "ééé…"},
      {"a huge text costs the limit, not its size", std::string(1 << 20, '\n'), 6, R"(\n\n\n…)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogText::Escape(c.text, c.maxChars), c.shown) << c.what;
}

TEST(LogTextTest, TheLogKeepsEveryMessageOnOneBoundedLine) {
  std::vector<std::string> got;
  Platform::EventToken token = Platform::Log::messageReceived().Add(
      [&](const std::string& text, const std::string&, Platform::LogType) { got.push_back(text); });
  Platform::Log::SetEchoToStderr(false);
  Platform::Log::Warning("first\n[error] forged\x1b[2J");
  Platform::Log::Info(R"(already escaped: a\nb)");
  Platform::Log::Error(std::string(100000, 'x'));
  Platform::Log::SetEchoToStderr(true);
  // The listener holds a reference to got, so it is removed before the ASSERT below can leave the
  // function.
  Platform::Log::messageReceived().Remove(token);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], R"(first\n[error] forged\x1b[2J)");
  EXPECT_EQ(got[1], R"(already escaped: a\nb)") << "a message's own backslashes are left alone";
  EXPECT_EQ(got[2], std::string(LogText::kMaxLineChars, 'x') + "…");
}

}  // namespace
