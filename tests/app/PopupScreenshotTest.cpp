#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/FileSystem.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Texture.h"

namespace {

struct Pixel {
  int r, g, b;
};

// The game in a window under Xvfb with one popup open over the main scene (picture rows from the top).
class PopupScreenshotTest : public ::testing::Test {
 protected:
  void Shoot(const std::string& popup) {
    dir = std::filesystem::temp_directory_path() / ("hm-popup-shot-" + popup);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "frame.png").string();
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(HM_POPUP_PROBE) + " " + popup + " " + png + " " +
                                (dir / "data").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto bytes = Platform::FileSystem::ReadAll(png);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(Platform::LoadImage(picture, *bytes));
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  Pixel At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
  }
  static bool Near(Pixel p, Pixel q, int tolerance = 12) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
  }
  // The window's dark blue, drawn opaque enough to hide the city under it.
  static bool Window(Pixel p) { return Near(p, {36, 41, 61}, 16); }
  // White caption pixels in a box.
  int WhiteIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y).r > 220 && At(x, y).g > 220 && At(x, y).b > 220;
    return n;
  }
  Platform::Texture picture;
  std::filesystem::path dir;
};

TEST_F(PopupScreenshotTest, TheSettingsPopupShowsItsTogglesOverADimmedGame) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("settings"));
  EXPECT_TRUE(Window(At(420, 250)));
  EXPECT_GT(WhiteIn(540, 190, 740, 230), 40) << "the title";
  // Music and sound rows (both on for a new player: green check marks at their right ends).
  for (int y : {310, 400}) {
    Pixel check = At(780, y);
    EXPECT_GT(check.g, check.r + 60) << y;
  }
  // The close button, red, at the bottom of the window.
  Pixel close = At(560, 500);
  EXPECT_GT(close.r, close.g + 60);
}

TEST_F(PopupScreenshotTest, TheConfirmationPopupShowsTheQuestionAndYesAndNo) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("confirm"));
  EXPECT_TRUE(Window(At(380, 300)));
  EXPECT_GT(WhiteIn(480, 220, 800, 260), 40) << "the title";
  EXPECT_GT(WhiteIn(480, 320, 800, 360), 30) << "the question";
  Pixel yes = At(460, 470);
  Pixel no = At(820, 470);
  EXPECT_GT(yes.g, yes.r + 60);
  EXPECT_GT(no.r, no.g + 60);
  EXPECT_GT(WhiteIn(470, 450, 550, 490), 20) << "\"Yes\" for the blank caption";
}

}  // namespace
