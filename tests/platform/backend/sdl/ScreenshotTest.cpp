// Draws in a real window under Xvfb (Mesa's software GL) and checks the pictures: the preview city straight from
// the backend's data, and a scene of platform objects run through the engine and drawn by GameWindow (voxel world,
// figures, outline, HUD canvas, world-space label). Skips when xvfb-run is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/backend/sdl/PngFile.h"
#include "tests/support/PreviewScene.h"
#include "platform/render/HumanoidRig.h"

namespace Platform::Sdl {
namespace {

namespace fs = std::filesystem;

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

Color32 Expected(Color c) { return Color32::From(c); }

bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Counts the pixels in a region whose colour is within tolerance of some shade of `c` (any brightness).
int CountShadesOf(const RgbaImage& image, Color32 c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color32 p = image.At(x, y);
      float scale = (p.r + p.g + p.b) / float(c.r + c.g + c.b);
      Color32 shade{uint8_t(std::min(255.f, c.r * scale)), uint8_t(std::min(255.f, c.g * scale)),
                    uint8_t(std::min(255.f, c.b * scale)), 255};
      if (scale > 0.3f && Near(p, shade, 14)) ++n;
    }
  return n;
}

// Runs the probe under Xvfb and reads its picture; empty when it failed.
RgbaImage Probe(const std::string& mode) {
  fs::path out = fs::temp_directory_path() / ("hm_window_probe_" + std::to_string(::getpid()) + ".png");
  // The probe is a sanitized build: leaks inside Mesa and X11 are theirs, not ours.
  std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' '" +
                        std::string(HM_WINDOW_PROBE) + "' " + mode + " '" + out.string() + "' 1.5 >/dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command;
  RgbaImage image = PngFile::Read(out.string());
  fs::remove(out);
  return image;
}

size_t DistinctColours(const RgbaImage& image) {
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 2)
    for (int x = 0; x < image.width; x += 2) {
      Color32 p = image.At(x, y);
      colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    }
  return colours.size();
}

int CountNear(const RgbaImage& image, Color32 c, int tolerance, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(image.At(x, y), c, tolerance) ? 1 : 0;
  return n;
}

TEST(WindowScreenshot, PreviewCityIsDrawnWithSkyGroundHousesFiguresAndHud) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  RgbaImage image = Probe("");
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);

  EXPECT_TRUE(Near(image.At(1200, 8), Expected(PreviewScene::kSky), 2)) << "sky at the top right";
  EXPECT_TRUE(Near(image.At(200, 50), Expected(PreviewScene::kHudPanel), 2)) << "coin panel at the top left";
  EXPECT_TRUE(Near(image.At(640, 720 - 47), Expected(PreviewScene::kBarFill), 2)) << "fill bar at the bottom";

  VoxelPalette palette = PreviewScene::Palette();
  int grass = CountShadesOf(image, palette.ColourOf(PreviewScene::kGrass), 0, 200, 1280, 720);
  int road = CountShadesOf(image, palette.ColourOf(PreviewScene::kRoad), 0, 200, 1280, 720);
  int walls = CountShadesOf(image, palette.ColourOf(PreviewScene::kWall), 0, 100, 1280, 720);
  EXPECT_GT(grass, 100000) << "voxel ground";
  EXPECT_GT(road, 40000) << "roads";
  EXPECT_GT(walls, 40000) << "house walls";

  EXPECT_GT(CountShadesOf(image, Expected(PreviewScene::kWalkerBody), 0, 0, 1280, 720), 300) << "a box figure";
  EXPECT_GT(CountNear(image, Expected(PreviewScene::kCoinSign), 8, 20, 20, 320, 92), 40) << "coin sign, own colour";
  EXPECT_GT(CountNear(image, {255, 255, 255, 255}, 8, 20, 20, 320, 92), 200) << "the amount in white";
  EXPECT_GT(DistinctColours(image), 1000u) << "a lit, shaded scene, not a flat frame";
}

TEST(WindowScreenshot, EngineSceneIsDrawnThroughGameWindow) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  RgbaImage image = Probe("--engine");
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);

  EXPECT_TRUE(Near(image.At(1200, 8), Expected(PreviewScene::kSky), 2)) << "the sky material's tint";
  EXPECT_TRUE(Near(image.At(310, 86), Expected(PreviewScene::kHudPanel), 2)) << "coin panel image";
  EXPECT_GT(CountNear(image, {255, 230, 51, 255}, 10, 20, 20, 320, 92), 40) << "the label's <color> run";
  EXPECT_TRUE(Near(image.At(372, 30), Color32::From({1.0f, 0.78f, 0.1f, 1}), 3)) << "circle sprite";
  EXPECT_GT(CountNear(image, Color32::From({0.35f, 0.2f, 0.0f, 1}), 40, 340, 24, 404, 88), 20) << "its glyph";
  EXPECT_TRUE(Near(image.At(440, 56), Expected(PreviewScene::kBarFill), 2)) << "radial fill, filled half";
  EXPECT_TRUE(Near(image.At(486, 56), Expected(PreviewScene::kSky), 2)) << "radial fill, empty half";
  Color half{(1 + PreviewScene::kSky.r) / 2, (1 + PreviewScene::kSky.g) / 2, (1 + PreviewScene::kSky.b) / 2, 1};
  EXPECT_TRUE(Near(image.At(552, 56), Expected(half), 3)) << "canvas group at half alpha";

  VoxelPalette palette = PreviewScene::Palette();
  EXPECT_GT(CountShadesOf(image, palette.ColourOf(PreviewScene::kGrass), 0, 100, 1280, 720), 100000) << "ground";
  EXPECT_GT(CountShadesOf(image, palette.ColourOf(PreviewScene::kWall), 0, 100, 1280, 720), 40000) << "houses";
  EXPECT_GT(CountShadesOf(image, Expected(HumanoidRig::Colours{}.shirt), 0, 100, 1280, 720), 200) << "figures";
  EXPECT_GT(CountNear(image, Color32::From({1.0f, 0.85f, 0.1f, 1}), 12, 0, 100, 1280, 720), 60) << "outline";
  EXPECT_GT(CountNear(image, {255, 217, 51, 255}, 12, 600, 250, 800, 330), 20) << "world-space label";
  EXPECT_GT(DistinctColours(image), 1000u);
}

// Where one colour shows in a region: its bounding box and pixel count.
struct InkBox {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

InkBox InkOf(const RgbaImage& image, Color32 c, int x0, int y0, int x1, int y1) {
  InkBox box;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!Near(image.At(x, y), c, 60)) continue;
      box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y), box.x1 = std::max(box.x1, x);
      box.y1 = std::max(box.y1, y), ++box.count;
    }
  return box;
}

// A sign turned 60 degrees away: its letters lie in its plane, narrowed as the sign is turned and in reading order
// without running into each other (glyphs drawn upright at their corners keep their full width and overlap).
TEST(WindowScreenshot, WorldTextLiesInItsSignsPlane) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  RgbaImage image = Probe("--engine");
  ASSERT_EQ(image.width, 1280);
  const Color32 letters[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}};
  InkBox previous;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("letter " + std::to_string(i));
    InkBox box = InkOf(image, letters[i], 380, 260, 640, 520);
    ASSERT_GT(box.count, 20) << "not in the frame";
    EXPECT_LT(box.width(), box.height() * 0.55f) << box.width() << " wide, " << box.height() << " tall";
    if (i > 0) {
      EXPECT_GT(box.x0, previous.x1 - 1) << "runs into the letter before it";
    }
    previous = box;
  }
}

}  // namespace
}  // namespace Platform::Sdl
