/*
 * Checks the strict Base64 decoder and the image loader that takes its output. Decoding either
 * yields the exact bytes or throws a Base64Error that says why; loading reports failure by
 * returning false and filling a message. The loader tests feed decoded PNG text to LoadImage and
 * look at the texture before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Base64.h"
#include "platform/render/ImageLoader.h"

using Platform::Base64;
using Platform::Base64Error;

namespace {

// A 2x2 RGBA PNG: top row red, green at alpha 64; bottom row blue, white at alpha 128.
constexpr const char* kPng2x2 =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAFUlEQVR42mP4z8DwHwgdGIA0CDQAAEHTCLlS0aoEAAAAAElFTkSuQmCC";
// The same file cut off inside its data chunk.
constexpr const char* kPngCut = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAFUlEQQ==";

// Lets expected data be written as string literals and compared with decoded byte vectors.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64Test, DecodesWholeGroupsAndPaddedEnds) {
  struct Case {
    const char* text;
    // A std::string because the "AAAA" row expects three zero bytes, which a C string would cut to
    // nothing.
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYg==", "foob"},
      {"Zm9vYmE=", "fooba"},
      {"Zm9vYmFy", "foobar"},
      {"+/+/", "\xfb\xff\xbf"},
      {"AAAA", std::string(3, '\0')},
  };
  // Four characters carry 24 bits, or three bytes. One '=' leaves 18 bits, enough for two bytes,
  // and two leave 12 bits, enough for one.
  for (const Case& c : cases) EXPECT_EQ(Base64::Decode(c.text), Bytes(c.bytes)) << c.text;
}

TEST(Base64Test, RejectsMalformedTextWithAReason) {
  struct Case {
    const char* text;
    // A fragment of the error text, so the full message can be reworded around it.
    const char* reason;
  } cases[] = {
      {"Zg", "multiple of 4"},        // padding left off
      {"Zm9vY", "multiple of 4"},     // cut-off group
      {"Zm9v Yg==", "alphabet"},      // white space
      {"Zm9v\nYmFy", "alphabet"},     // line break
      {"Zm9-", "'-'"},                // URL-safe alphabet
      {"Zg==Zg==", "before the end"}, // padding in the middle
      {"Zg=a", "padding inside"},     // data after padding
      {"Z===", "more than two"},
      {"====", "more than two"},
  };
  for (const Case& c : cases) {
    try {
      Base64::Decode(c.text);
      // Reached only when nothing was thrown; it records the failure and lets the remaining rows
      // run.
      ADD_FAILURE() << c.text << " decoded";
    } catch (const Base64Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << ": " << e.what();
    }
  }
}

TEST(ImageLoaderTest, PngLoadsItsOwnSizeAndPixelsTopRowFirst) {
  Platform::Texture texture;
  // A size unlike the image's, to show that loading replaces it.
  texture.width = 64;
  texture.height = 32;
  std::string why;
  ASSERT_TRUE(Platform::LoadImage(texture, Base64::Decode(kPng2x2), &why)) << why;
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(texture.height, 2);
  // Four bytes per pixel in RGBA order. Colours are not multiplied by alpha: green keeps 255
  // beside its alpha of 64.
  const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 64, 0, 0, 255, 255, 255, 255, 255, 128};
  EXPECT_EQ(texture.pixels, expected);
  EXPECT_TRUE(texture.hasPixels());
}

TEST(ImageLoaderTest, BrokenDataFailsAndLeavesTheTextureAlone) {
  const std::vector<uint8_t> cases[] = {{}, Bytes("not an image at all"), Base64::Decode(kPngCut)};
  for (const auto& data : cases) {
    Platform::Texture texture;
    // Set beforehand so that a loader that writes the size before it has decoded everything would
    // be caught, above all by the cut-off PNG.
    texture.width = 8;
    texture.height = 4;
    std::string why;
    EXPECT_FALSE(Platform::LoadImage(texture, data, &why)) << data.size();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(texture.width, 8);
    EXPECT_EQ(texture.height, 4);
    EXPECT_FALSE(texture.hasPixels());
  }
}

}  // namespace
