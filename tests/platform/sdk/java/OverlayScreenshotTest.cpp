// The overlay plugin stand-in's drawing in a real window under Xvfb: the banner's panel fills its rectangle at the
// top right and nothing of it spills past; an ad with a close control shows the dark close button in its top-right
// corner, moved in by the insets. Skips when xvfb-run is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/PngFile.h"

namespace {

namespace fs = std::filesystem;
using Platform::Sdl::RgbaImage;

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The panel colour (0.1, 0.16, 0.3), opaque.
bool IsPanel(Platform::Color32 p) { return p.b > p.r + 20 && p.b > p.g + 10 && p.b < 110; }
bool IsDark(Platform::Color32 p) { return p.r < 25 && p.g < 25 && p.b < 40; }

int Count(const RgbaImage& image, bool (*test)(Platform::Color32), int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += test(image.At(x, y)) ? 1 : 0;
  return n;
}

TEST(OverlayScreenshot, BannerAtTheTopRightAndACloseControlInsideItsAd) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path out = fs::path(HM_OVERLAY_PROBE_DIR) / "overlay_probe.png";
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' '" +
                              std::string(HM_OVERLAY_PROBE) + "' '" + out.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  RgbaImage image = Platform::Sdl::PngFile::Read(out.string());
  fs::remove(out);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);

  // Banner: x 670..1270, y 10..130 from the top. Sample away from its centred label.
  EXPECT_GT(Count(image, IsPanel, 680, 20, 760, 120), 80 * 100 * 9 / 10);
  EXPECT_GT(Count(image, IsPanel, 1180, 20, 1260, 120), 80 * 100 * 9 / 10);
  EXPECT_LT(Count(image, IsPanel, 680, 140, 1260, 200), 100) << "nothing below the banner";
  EXPECT_LT(Count(image, IsPanel, 560, 20, 660, 120), 100) << "nothing left of it";

  // The ad with a close control: 40..440 x 400..680; its 64 px button sits 20 px in from the top and the end.
  EXPECT_GT(Count(image, IsPanel, 50, 450, 150, 670), 100 * 220 * 9 / 10);
  EXPECT_GT(Count(image, IsDark, 440 - 20 - 64 + 4, 420 + 4, 440 - 20 - 4, 420 + 10), 40 * 6 * 8 / 10);
}

}  // namespace
