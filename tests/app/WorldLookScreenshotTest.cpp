#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeFrameTest.h"

namespace {

struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  int count = 0;
  void Add(int x, int y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y), ++count;
  }
  float centreX() const { return (x0 + x1) * 0.5f; }
};

// The main scene seen by the probe's own camera; the side file names where the probe's labels and bodies are in
// the frame.
class WorldLookScreenshotTest : public ProbeFrameTest {
 protected:
  void Shoot(const std::string& mode) {
    RunProbe("world-look-" + mode, HM_WORLD_LOOK_PROBE, mode + " {png} {png}.txt {data}");
    std::ifstream in((dir / "frame.png.txt").string());
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string name;
      words >> name;
      for (int v; words >> v;) places[name].push_back(v);
    }
  }
  // Where each of the probe's four letter colours shows inside a label's screen box (a few pixels of margin).
  std::array<Box, 4> Letters(const std::string& label) const {
    static constexpr Pixel kColours[4] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}};
    std::array<Box, 4> boxes;
    const std::vector<int>& r = places.at(label);
    for (int y = std::max(0, r[1] - 4); y < std::min(picture.height, r[3] + 4); ++y)
      for (int x = std::max(0, r[0] - 4); x < std::min(picture.width, r[2] + 4); ++x)
        for (int i = 0; i < 4; ++i)
          if (Near(At(x, y), kColours[i], 60)) boxes[i].Add(x, y);
    return boxes;
  }
  // The middle value of each channel over a small square, so an edge or a stray pixel does not decide.
  Pixel MedianAround(const std::string& point) const {
    const std::vector<int>& p = places.at(point);
    std::vector<int> r, g, b;
    for (int y = p[1] - 4; y <= p[1] + 4; ++y)
      for (int x = p[0] - 4; x <= p[0] + 4; ++x) {
        Pixel q = At(x, y);
        r.push_back(q.r), g.push_back(q.g), b.push_back(q.b);
      }
    for (auto* v : {&r, &g, &b}) std::nth_element(v->begin(), v->begin() + v->size() / 2, v->end());
    return {r[r.size() / 2], g[g.size() / 2], b[b.size() / 2]};
  }
  std::map<std::string, std::vector<int>> places;
};

// Seen from behind the house and above it, the house name and a slot label read left to right, their letters side
// by side on one line and of one height (a label fixed to its house reads backwards from there, and glyphs placed
// corner by corner stagger when the label is seen at a slant).
TEST_F(WorldLookScreenshotTest, HouseAndSlotLabelsReadLeftToRightOnOneBaseline) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("labels"));
  for (const char* label : {"house", "slot"}) {
    SCOPED_TRACE(label);
    ASSERT_EQ(places[label].size(), 4u);
    std::array<Box, 4> letters = Letters(label);
    for (int i = 0; i < 4; ++i) ASSERT_GT(letters[i].count, 8) << "letter " << i << " is not in the frame";
    for (int i = 1; i < 4; ++i) {
      SCOPED_TRACE("letter " + std::to_string(i));
      EXPECT_LT(letters[i - 1].centreX(), letters[i].centreX()) << "out of reading order";
      EXPECT_LE(letters[i - 1].x1, letters[i].x0 + 1) << "overlaps the letter before it";
      EXPECT_NEAR(letters[i].y0, letters[0].y0, 2) << "top off the line";
      EXPECT_NEAR(letters[i].y1, letters[0].y1, 2) << "bottom off the baseline";
    }
  }
}

// Two cats seated by merging, one Normal and one Golden: the golden one's body is drawn in its metal's colour.
TEST_F(WorldLookScreenshotTest, AGoldenBotsBodyIsDrawnInAnotherColourThanANormalOnes) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_NO_FATAL_FAILURE(Shoot("bodies"));
  ASSERT_EQ(places["normal"].size(), 2u);
  ASSERT_EQ(places["golden"].size(), 2u);
  const Pixel normal = MedianAround("normal"), golden = MedianAround("golden");
  const int difference = std::abs(normal.r - golden.r) + std::abs(normal.g - golden.g) + std::abs(normal.b - golden.b);
  EXPECT_GT(difference, 90) << "normal " << normal.r << "," << normal.g << "," << normal.b << " golden " << golden.r
                            << "," << golden.g << "," << golden.b;
  EXPECT_GT(golden.r, 150) << "gold is bright red and green, little blue";
  EXPECT_GT(golden.g, golden.b + 80);
  EXPECT_GT(golden.r, golden.b + 100);
}

}  // namespace
