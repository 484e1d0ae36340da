/*
 * Checks how tweens and delayed calls follow game time or real time, and which values they write
 * on the way. A test creates a tween, calls Step to advance frames of 1/60 s and then looks at the
 * target. Passing true to SetUpdate puts a tween on real time, which the time scale does not
 * touch.
 */
#include <cstdint>

#include "tests/platform/tween/TweenFixture.h"

using namespace Platform;
using namespace TweenTest;

namespace {

class ClockTest : public TweenFixture {};

TEST_F(ClockTest, GameTimeTweensFollowTheTimeScaleAndRealTimeTweensDoNot) {
  struct Case {
    float scale;
    int frames;  // of 1/60 s real time
    float gameX;
    float realX;
  };
  // At scale 0.5, 30 frames are 0.5 s real but 0.25 s of game time, so a 10 unit move over 1 s
  // stands at 5 and 2.5. Past the end both stay at 10.
  const Case cases[] = {
      {1.0f, 30, 5.0f, 5.0f},    {0.5f, 30, 2.5f, 5.0f},  {0.5f, 60, 5.0f, 10.0f},
      {0.5f, 120, 10.0f, 10.0f}, {0.0f, 90, 0.0f, 10.0f}, {2.0f, 30, 10.0f, 5.0f},
  };
  for (const Case& c : cases) {
    // Gives each case a fresh world. Googletest also calls SetUp before the body and TearDown
    // after it, so the fixture's versions must bear being run twice in a row.
    SetUp();
    Time::SetTimeScale(c.scale);
    Transform* game = MakeObject("game");
    Transform* real = MakeObject("real");
    Tween::DOMove(game, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Tween::DOMove(real, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Step(c.frames);
    EXPECT_NEAR(game->position().x, c.gameX, 1e-3f) << "scale " << c.scale << " frames " << c.frames;
    EXPECT_NEAR(real->position().x, c.realX, 1e-3f) << "scale " << c.scale << " frames " << c.frames;
    TearDown();
  }
}

TEST_F(ClockTest, ADelayedCallFiresOnTheFrameItsTimeIsUpCountingFromTheFrameItWasMadeIn) {
  struct Case {
    float scale;
    bool ignoreTimeScale;
    int expectedFrame;
  };
  const Case cases[] = {{1.0f, true, 6}, {0.5f, true, 6}, {0.5f, false, 12}, {1.0f, false, 6}};
  for (const Case& c : cases) {
    SetUp();
    Step(3);  // not at time zero, so the clock start is really taken from the making frame
    Time::SetTimeScale(c.scale);
    int firedAt = -1;
    int frame = 0;
    Tween::DelayedCall(
        0.1f, [&] { firedAt = frame; }, c.ignoreTimeScale);
    // Frame 1 is the first Step after the call was made; 0.1 s is 6 frames, or 12 at half scale.
    // If the call does not fire within 30 frames, firedAt stays -1 and the check fails.
    for (frame = 1; frame <= 30 && firedAt < 0; ++frame) Step();
    EXPECT_EQ(firedAt, c.expectedFrame) << "scale " << c.scale << " real " << c.ignoreTimeScale;
    TearDown();
  }
}

TEST_F(ClockTest, AFadeReadsItsStartWhenItStartsAfterItsDelayAndStopsExactlyOnItsEnd) {
  auto* probe = GameObject::Create("panel")->AddComponent<AlphaProbe>();
  probe->alpha = 1.0f;
  Tween::DOFade(probe, 1.0f, 0.3f)->SetDelay(0.5f)->SetUpdate(true)->SetEase(Ease::Linear);
  Step(10);
  EXPECT_EQ(probe->writes, 0) << "nothing is written during the delay";
  probe->alpha = 0.0f;  // hidden at once while the fade still waits
  // 39 frames less the 30 of the delay leave 9 of the fade's 18, so alpha is halfway from 0 to 1.
  // A start read at creation would have been 1 and the value would not move.
  Step(29);             // 0.15 s into the fade
  EXPECT_NEAR(probe->alpha, 0.5f, 0.02f);
  Step(60);
  EXPECT_FLOAT_EQ(probe->alpha, 1.0f);
  EXPECT_EQ(Running(), 0);
}

TEST_F(ClockTest, OverlappingValueTweensOnRealTimeLeaveTheLaterTargetAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  int64_t shown = 0;
  auto animate = [&](int64_t to) {
    // Copied because the getter can run after animate has returned, and so that the later
    // animation starts from the value on show.
    const int64_t from = shown;
    Tween::To<int64_t>([from] { return from; }, [&](int64_t v) { shown = v; }, to, 1.0f)->SetUpdate(true);
  };
  animate(500);
  Step(30);
  animate(800);
  Step(30);
  EXPECT_GT(shown, 500) << "the later animation writes after the earlier one has ended";
  Step(40);
  EXPECT_EQ(shown, 800);
}

TEST_F(ClockTest, IntegerValueTweensRoundToTheNearestWholeValue) {
  int64_t shown = -1;
  Tween::To<int64_t>([] { return int64_t{0}; }, [&](int64_t v) { shown = v; }, 100, 1.0f)->SetEase(Ease::Linear);
  // A third of the way is 33.3 and two thirds 66.7; cutting off the fraction would give 66 instead
  // of 67.
  const std::pair<int, int64_t> checkpoints[] = {{20, 33}, {20, 67}, {20, 100}};
  for (auto [frames, expected] : checkpoints) {
    Step(frames);
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
