#include <string>

#include "ProbeFrameTest.h"

namespace {

// The game in a window under Xvfb with one popup open over the main scene.
class PopupScreenshotTest : public ProbeFrameTest {
 protected:
  void Shoot(const std::string& popup) { RunProbe("popup-shot-" + popup, HM_POPUP_PROBE, popup + " {png} {data}"); }
  // The window's dark blue, drawn opaque enough to hide the city under it.
  static bool Window(Pixel p) { return Near(p, {36, 41, 61}, 16); }
  // White caption pixels in a box.
  int WhiteIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y).r > 220 && At(x, y).g > 220 && At(x, y).b > 220;
    return n;
  }
};

TEST_F(PopupScreenshotTest, TheSettingsPopupShowsItsTogglesOverADimmedGame) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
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
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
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
