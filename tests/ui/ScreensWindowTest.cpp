/*
 * Runs a separate probe program under xvfb-run for one popup per test and judges the screenshot it
 * leaves by colour. Shoot launches the probe and decodes its PNG into picture; At and Count read
 * pixels from that picture, so a test calls Shoot before either. The tests compare single points
 * and counts of matching pixels with loose lower bounds, so small shifts in text or layout don't
 * break them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/FileSystem.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Texture.h"

namespace {

struct Pixel {
  int r, g, b;
  bool Near(Pixel o, int tolerance = 6) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};

// The popups' colours (their templates' panels, cards and rows) as 8-bit values.
constexpr Pixel kPanel{33, 38, 61};
constexpr Pixel kCard{56, 64, 97};
constexpr Pixel kPreviewBackground{18, 20, 33};

class ScreensWindowTest : public ::testing::Test {
 protected:
  void Shoot(const std::string& mode) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's picture.
    const auto png = std::filesystem::temp_directory_path() /
                     ("hm-screens-" + mode + "-" + std::to_string(::getpid()) + ".png");
    // The -a option lets xvfb-run pick a free display, and the screen size is the one asserted
    // below. Leak detection is off because a leak report would change the exit code the test
    // checks.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(HM_SCREENS_PROBE) + " " + mode + " " + png.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto bytes = Platform::FileSystem::ReadAll(png.string());
    // Removed before the asserts, so a failed read or decode leaves no file behind.
    std::filesystem::remove(png);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(Platform::LoadImage(picture, *bytes));
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
  }
  Pixel At(int x, int y) const {
    // Rows follow each other with four bytes a pixel: (640, 50) starts at (50 * 1280 + 640) * 4 =
    // 258560. The fourth byte is not read.
    size_t i = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
  }
  // How many pixels of the box (x0, y0)-(x1, y1) match.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F&& matches) const {
    int hits = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) hits += matches(At(x, y)) ? 1 : 0;
    return hits;
  }
  Platform::Texture picture;
};

TEST_F(ScreensWindowTest, TheCatalogueShowsItsCardsAndTheChosenBotInItsPreview) {
  ASSERT_NO_FATAL_FAILURE(Shoot("catalogue"));
  EXPECT_TRUE(At(640, 50).Near(kPanel)) << "the panel";
  // Five cards in the grid's first row, each with a white or black icon on its rarity border.
  const int cardPixels = Count(100, 166, 820, 316, [](Pixel p) { return !p.Near(kPanel, 10); });
  EXPECT_GT(cardPixels, 5 * 130 * 150 / 2);
  // The preview area: its camera's background, with the bot's box model standing in it.
  const int background = Count(846, 172, 1174, 654, [](Pixel p) { return p.Near(kPreviewBackground, 4); });
  // Pixels between tolerance 4 and 12 count neither as background nor as model.
  const int model = Count(846, 172, 1174, 654, [](Pixel p) { return !p.Near(kPreviewBackground, 12); });
  EXPECT_GT(background, 328 * 482 / 3);
  EXPECT_GT(model, 1500) << "the preview copy is drawn by its own camera";
}

TEST_F(ScreensWindowTest, TheItemsPopupShowsItsTabsAndCards) {
  ASSERT_NO_FATAL_FAILURE(Shoot("items"));
  EXPECT_TRUE(At(560, 60).Near(kPanel));
  EXPECT_GT(Count(510, 200, 1230, 400, [](Pixel p) { return p.Near(kCard); }), 3 * 100 * 40) << "weapon cards";
  EXPECT_GT(Count(510, 106, 1230, 154, [](Pixel p) { return p.r > 240 && p.g > 200 && p.b < 80; }), 100)
      << "the first tab's select bar";
}

TEST_F(ScreensWindowTest, TheShopShowsItsRowsWithStockAndTheRestockTimer) {
  ASSERT_NO_FATAL_FAILURE(Shoot("shop"));
  EXPECT_TRUE(At(640, 50).Near(kPanel));
  EXPECT_GT(Count(190, 172, 1090, 600, [](Pixel p) { return p.Near(kCard); }), 4 * 500 * 50) << "four rows";
  EXPECT_GT(Count(190, 172, 1090, 600, [](Pixel p) { return (p.r > 200 && p.g < 60) || (p.g > 200 && p.r < 60); }),
            30)
      << "stock labels in red or green";
  EXPECT_GT(Count(420, 90, 600, 134, [](Pixel p) { return p.r > 200 && p.g > 170 && p.b < 90; }), 30)
      << "the restock timer";
}

}  // namespace
