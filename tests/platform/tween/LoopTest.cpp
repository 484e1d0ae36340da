/*
 * Checks where looped tweens stand at the end of a pass, on the way back, after one very long
 * frame and when an endless loop is killed. The cases count in frames of 1/60 s, so a 0.1 s pass
 * is 6 steps and the expected value follows from the pass number and the loop type.
 */
#include "tests/platform/tween/TweenFixture.h"

using namespace Platform;
using namespace TweenTest;

namespace {

class LoopTest : public TweenFixture {};

// A 0.1 s uniform scale from 1 to 1.2, looped; sampled on the frames where one pass ends and the next begins (every
// 6 frames at 60 fps): a yoyo turns there, a restart is already back at its start.
TEST_F(LoopTest, LoopsEndOnTheValueTheirLastPassEndsOn) {
  struct Case {
    int loops;
    LoopType type;
    // Expected scale after each pass, one entry per loop; the last one is also the value the
    // finished tween must leave behind.
    std::vector<float> passEnds;
  };
  const Case cases[] = {
      {2, LoopType::Yoyo, {1.2f, 1.0f}},
      {3, LoopType::Yoyo, {1.2f, 1.0f, 1.2f}},
      {2, LoopType::Restart, {1.0f, 1.2f}},
      {1, LoopType::Yoyo, {1.2f}},
  };
  for (const Case& c : cases) {
    SetUp();
    Transform* box = MakeObject("box");
    bool completed = false;
    TweenHandle pulse = Tween::DOScale(box, 1.2f, 0.1f)->SetLoops(c.loops, c.type)->SetUpdate(true)->OnComplete([&] {
      completed = true;
    });
    for (size_t pass = 0; pass < c.passEnds.size(); ++pass) {
      Step(6);
      EXPECT_NEAR(box->localScale().y, c.passEnds[pass], 1e-4f) << c.loops << " loops, pass " << pass;
      // Completion belongs to the last pass alone, not to each turn of the loop.
      EXPECT_EQ(completed, pass + 1 == c.passEnds.size());
    }
    EXPECT_FALSE(pulse);
    EXPECT_EQ(box->localScale(), Vector3(c.passEnds.back(), c.passEnds.back(), c.passEnds.back()));
    TearDown();
  }
}

TEST_F(LoopTest, AYoyoPlaysItsWayBackThroughTheSameValues) {
  Transform* box = MakeObject("box");
  Tween::DOScale(box, 2.0f, 1.0f)->SetLoops(2, LoopType::Yoyo)->SetEase(Ease::InQuad);
  Step(30);
  const float out = box->localScale().x;
  // 90 frames in all, halfway through the way back. Playing the same curve in reverse gives 1 +
  // 0.5 * 0.5 = 1.25 again; easing the way back afresh would give 2 - 0.25 = 1.75.
  Step(60);
  EXPECT_NEAR(box->localScale().x, out, 1e-3f) << "0.5 s before the end of the way back equals 0.5 s into the way out";
  EXPECT_NEAR(out, 1.25f, 1e-3f);
}

TEST_F(LoopTest, ALongFrameFinishesATweenInOneStepWithoutOvershooting) {
  Transform* box = MakeObject("box");
  bool completed = false;
  Tween::DOMove(box, {3, 0, 0}, 0.5f)->SetLoops(3, LoopType::Yoyo)->OnComplete([&] { completed = true; });
  // One frame of 5 s covers all three 0.5 s passes. An odd number of yoyo passes ends at the far
  // end, hence x = 3.
  Step(1, 5.0f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(box->position(), Vector3(3, 0, 0));
}

TEST_F(LoopTest, AnEndlessLoopRunsUntilKilledAndCompletesAtTheEndOfItsPass) {
  Transform* box = MakeObject("box");
  int completions = 0;
  TweenHandle spin =
      Tween::DOMove(box, {1, 0, 0}, 0.1f)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++completions; });
  Step(600);
  EXPECT_TRUE(spin);
  EXPECT_EQ(completions, 0);
  // 600 frames are 100 whole passes, so the next one heads out again; three frames more is its
  // middle, where rounding in the summed time cannot put it in a neighbouring pass.
  Step(3);  // inside a way-out pass
  spin.Kill(true);
  EXPECT_FALSE(spin);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(box->position().x, 1.0f, 1e-5f);
}

}  // namespace
