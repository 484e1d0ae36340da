/*
 * Checks two picture helpers: decoding Base64 text into a texture, and putting a texture on an
 * image only when that image can show it. Failures are reported through a null result or an
 * unchanged image plus a log line, so the tests capture the log around the call and check both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RawImage.h"
#include "state/GameUtils.h"
#include "tests/support/StateFixture.h"

using Ombrel::Utils::GameUtils;
using StateTest::LogCapture;

namespace {

// A 2x2 RGBA PNG.
constexpr const char* kPng2x2 =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAFUlEQVR42mP4z8DwHwgdGIA0CDQAAEHTCLlS0aoEAAAAAElFTkSuQmCC";

// Matches the start of a line, not the whole, since decoding errors end in a reason that varies.
// The log type must match too, so a warning does not pass for an error.
bool Logged(const LogCapture& log, const std::string& text, Platform::LogType type) {
  for (const auto& [line, t] : log.lines)
    if (t == type && line.rfind(text, 0) == 0) return true;
  return false;
}

TEST(DecodeBase64Test, APictureComesBackAtItsOwnSize) {
  Platform::Engine engine;
  LogCapture log;
  // The size arguments differ from the picture on purpose: the texture must come out 2 x 2, not
  // 256 x 128.
  Platform::TextureRef texture = GameUtils::DecodeBase64(kPng2x2, 256, 128);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 2);
  // 2 x 2 pixels with four bytes each make 16.
  EXPECT_EQ(texture->pixels.size(), 16u);
  EXPECT_TRUE(log.lines.empty());
}

TEST(DecodeBase64Test, EmptyWarnsAndBrokenTextOrPictureLogsTheReason) {
  Platform::Engine engine;
  {
    LogCapture log;
    EXPECT_EQ(GameUtils::DecodeBase64("", 64, 64), nullptr);
    EXPECT_TRUE(Logged(log, "Base64 string is empty.", Platform::LogType::Warning));
  }
  const char* broken[] = {
      "iVBORw0KGgo*",                  // not Base64 at all
      "Zm9v\nYmFy",                    // line break inside
      "bm90IGFuIGltYWdlIGF0IGFsbA==",  // Base64, but not a picture
  };
  for (const char* text : broken) {
    LogCapture log;
    EXPECT_EQ(GameUtils::DecodeBase64(text, 64, 64), nullptr) << text;
    EXPECT_TRUE(Logged(log, "Error decoding Base64 string: ", Platform::LogType::Error)) << text;
    // Exactly one line per failure, and longer than the fixed prefix, so a reason really follows
    // it.
    ASSERT_EQ(log.lines.size(), 1u) << text;
    EXPECT_GT(log.lines[0].first.size(), std::string("Error decoding Base64 string: ").size()) << text;
  }
}

TEST(SafeSetTextureTest, SetsOnlyOnAnActiveEnabledImage) {
  Platform::Engine engine;
  auto texture = std::make_shared<Platform::Texture>();
  const std::string warning = "[GameUtils] Tried to set texture on a null or inactive RawImage.";
  {
    LogCapture log;
    GameUtils::SafeSetTexture(nullptr, texture);
    EXPECT_TRUE(Logged(log, warning, Platform::LogType::Warning));
  }
  enum class State { Active, Inactive, Disabled };
  // Every state gets a new image, so a texture set in one round cannot satisfy the check in
  // another.
  for (State state : {State::Active, State::Inactive, State::Disabled}) {
    auto* image = Platform::GameObject::Create("raw")->AddComponent<Platform::RawImage>();
    if (state == State::Inactive) image->gameObject()->SetActive(false);
    if (state == State::Disabled) image->SetEnabled(false);
    // Capturing starts after the image is set up, so only lines from the call itself are seen.
    LogCapture log;
    GameUtils::SafeSetTexture(image, texture);
    bool active = state == State::Active;
    EXPECT_EQ(image->texture() == texture, active) << static_cast<int>(state);
    EXPECT_EQ(Logged(log, warning, Platform::LogType::Warning), !active) << static_cast<int>(state);
  }
}

}  // namespace
