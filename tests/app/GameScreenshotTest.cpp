#include <cstdlib>
#include <string>

#include "tests/app/ProbeFrameTest.h"

namespace {

class GameScreenshotTest : public ProbeFrameTest {
 protected:
  template <class F>
  double Share(F&& matches) const {
    size_t hits = 0, all = static_cast<size_t>(picture.width) * picture.height;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) hits += matches(At(x, y)) ? 1 : 0;
    return static_cast<double>(hits) / static_cast<double>(all);
  }
  // Runs the game in a window for `seconds` with the network on and loads the frame it saved.
  void Shoot(const std::string& name, int seconds, const std::string& extra = "") {
    RunProbe(name, HM_GAME_BINARY,
             "--seconds " + std::to_string(seconds) + " --seed 5 --network on --data-dir {data} --screenshot {png}" +
                 extra);
  }
};

TEST_F(GameScreenshotTest, TheLoadingScreenShowsItsBarAThirdFullAfterFiveSeconds) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  // No launch interstitial: it would cover the loading screen at this moment.
  ASSERT_NO_FATAL_FAILURE(Shoot("game-shot-loading", 5, " --ads nofill"));

  // The bar runs from x 280 to 1000 at y 562..598: green up to a third of its length, its dark track after that.
  auto green = [](Pixel p) { return p.g > 180 && p.r < 140 && p.b < 140; };
  auto dark = [](Pixel p) { return p.r < 40 && p.g < 40 && p.b < 50; };
  EXPECT_TRUE(green(At(290, 580)));
  EXPECT_TRUE(green(At(500, 580)));
  EXPECT_TRUE(dark(At(540, 580)));
  EXPECT_TRUE(dark(At(990, 580)));
  // The label above the bar is drawn in white over the background, which covers the rest of the screen.
  int white = 0;
  for (int y = 510; y < 550; ++y)
    for (int x = 560; x < 720; ++x) white += At(x, y).r > 220 && At(x, y).g > 220 && At(x, y).b > 220;
  EXPECT_GT(white, 40);
  Pixel background = At(640, 200);
  EXPECT_GT(background.b, background.r + 20);
  EXPECT_LT(background.g, 80);
}

// The avatar stands at the player house's return point facing the door, seen from behind and above by its orbit
// camera: the house around it, the street and lots beyond its walls.
TEST_F(GameScreenshotTest, AfterTheHandOverTheAvatarStandsAtHomeSeenFromItsOrbitCamera) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("game-shot", 20));

  auto ground = [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 40; };
  auto grey = [](Pixel p) { return std::abs(p.r - p.g) < 14 && p.b >= p.g && p.b - p.g < 24 && p.r > 60 && p.r < 140; };
  auto pale = [](Pixel p) { return p.r > 190 && p.g > 180 && p.b > 150 && p.r > p.b + 8; };
  EXPECT_GT(Share(ground), 0.02) << "ground";
  EXPECT_GT(Share(grey), 0.05) << "road and the walls' shaded sides";
  EXPECT_GT(Share(pale), 0.02) << "house walls";

  // In the middle of the picture the avatar stands in the doorway: the only thing there that is neither the ground
  // it stands on, nor the grey of the door and the street, nor a pale wall.
  int body = 0;
  for (int y = 330; y < 410; ++y)
    for (int x = 600; x < 680; ++x) {
      Pixel p = At(x, y);
      body += !ground(p) && !grey(p) && !pale(p);
    }
  EXPECT_GT(body, 600) << "the avatar";

  // The coin counter's dark panel with its yellow amount at the top left of the HUD, which lies below the band the
  // banner takes (600 x 120 at 10 px from the top right): 138 px down, scaled to the 582 px left (x 0.81).
  Pixel panel = At(40, 180);
  EXPECT_LT(panel.r, 70);
  EXPECT_LT(panel.g, 70);
  bool yellow = false;
  for (int y = 158; y < 202 && !yellow; ++y)
    for (int x = 20; x < 196 && !yellow; ++x) {
      Pixel p = At(x, y);
      yellow = p.r > 200 && p.g > 160 && p.b < 120;
    }
  EXPECT_TRUE(yellow) << "coin amount";
}

// The simulated launch interstitial loads half a second after the SDK starts and stays five seconds: at 3 s its
// dark full-screen panel with its yellow caption covers the loading screen, bar and all.
TEST_F(GameScreenshotTest, TheLaunchInterstitialPlaceholderCoversTheLoadingScreen) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("game-shot-interstitial", 3, " --consent notrequired"));
  auto panel = [](Pixel p) { return p.r < 40 && p.g < 45 && p.b > p.r && p.b < 70; };
  EXPECT_GT(Share(panel), 0.8) << "the placeholder covers the screen";
  EXPECT_TRUE(panel(At(290, 580))) << "the bar is hidden under it";
  bool yellow = false;
  for (int y = 330; y < 390 && !yellow; ++y)
    for (int x = 300; x < 980 && !yellow; ++x) {
      Pixel p = At(x, y);
      yellow = p.r > 200 && p.g > 180 && p.b < 80;
    }
  EXPECT_TRUE(yellow) << "the placeholder's caption";
}

}  // namespace
