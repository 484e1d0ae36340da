/*
 * Drives routines, delayed calls and a small interval timer, and checks in which frame and phase
 * each one fires. A Host appends a word to its log when one of its routines resumes, and the tests
 * step the engine and then read that log. Tests that depend on the time scale build a fresh Engine
 * per case and call Frame with 0.1 s, so the expected frame counts can be worked out by hand; the
 * others advance with Step.
 */
#include "platform/engine/IntervalClock.h"
#include "platform/engine/Routine.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Platform;
using namespace EngineTest;

namespace {

class RoutineTest : public EngineFixture {};

struct Host : Behaviour {
  std::vector<std::string> log;
  Routine GameWait(float s) {
    co_await WaitForSeconds(s);
    log.push_back("game");
  }
  Routine RealWait(float s) {
    co_await WaitForSecondsRealtime(s);
    log.push_back("real");
  }
  Routine Frames() {
    log.push_back("f0");
    co_await WaitForNextFrame();
    log.push_back("f1");
    co_await WaitForEndOfFrame();
    log.push_back("eof");
  }
  Routine Forever() {
    while (true) {
      co_await WaitForNextFrame();
      log.push_back("tick");
    }
  }
  Routine Child() {
    co_await WaitForNextFrame();
    log.push_back("child");
  }
  // Awaiting another routine parks this one until the child has run to its end, so "parent" cannot
  // be logged ahead of "child".
  Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  // Marks the late phase in the log, so a test can tell whether a routine resumed before or after
  // it within the same frame.
  void LateUpdate() override { log.push_back("late"); }
};

// Frames of 0.1 s until the entry appears; -1 when it never does within the limit.
int FramesUntil(Engine& e, Host* h, const std::string& entry, int limit = 200) {
  // The whole log is searched each time, so an entry written before the call would count as found
  // in frame 1.
  for (int i = 1; i <= limit; ++i) {
    e.Frame(0.1f);
    if (std::find(h->log.begin(), h->log.end(), entry) != h->log.end()) return i;
  }
  return -1;
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  struct Case {
    float scale;
    int gameFrames;  // frames of 0.1 s real time for a 1 s game-time wait
    int realFrames;
  };
  // At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so a 1 s wait takes 20 frames. At scale 0
  // game time stands still, and -1 means the entry did not show up in 40 frames.
  for (Case c : {Case{1.0f, 10, 10}, Case{0.5f, 20, 10}, Case{0.0f, -1, 10}}) {
    SCOPED_TRACE(c.scale);
    // Resetting first ends the old engine before the new one is built. Assigning alone would
    // construct the second while the first still exists.
    engine.reset();
    engine = std::make_unique<Engine>();  // fresh clock per case
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(c.scale);
    h->StartRoutine(h->GameWait(1.0f));
    h->StartRoutine(h->RealWait(1.0f));
    int game = -1, real = -1;
    for (int frame = 1; frame <= 40; ++frame) {
      engine->Frame(0.1f);
      auto has = [&](const char* what) { return std::find(h->log.begin(), h->log.end(), what) != h->log.end(); };
      if (game < 0 && has("game")) game = frame;
      if (real < 0 && has("real")) real = frame;
    }
    EXPECT_EQ(real, c.realFrames);
    EXPECT_EQ(game, c.gameFrames);
  }
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTime) {
  struct Case {
    float scale;
    int frames;
  };
  for (Case c : {Case{1.0f, 5}, Case{0.5f, 10}, Case{0.0f, -1}}) {
    SCOPED_TRACE(c.scale);
    engine.reset();
    engine = std::make_unique<Engine>();
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(c.scale);
    h->Invoke("Ring", 0.5f, [h] { h->log.push_back("ring"); });
    EXPECT_TRUE(h->IsInvoking("Ring"));
    EXPECT_EQ(FramesUntil(*engine, h, "ring", 30), c.frames);
  }
}

TEST_F(RoutineTest, CancelInvokeDropsEveryPendingCallOfThatName) {
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  int rings = 0, others = 0;
  // Two calls share a name but not a delay, and both must go. "Other" is due at the same 0.1 s as
  // the first and must still run once.
  h->Invoke("Ring", 0.1f, [&] { ++rings; });
  h->Invoke("Ring", 0.2f, [&] { ++rings; });
  h->Invoke("Other", 0.1f, [&] { ++others; });
  h->CancelInvoke("Ring");
  EXPECT_FALSE(h->IsInvoking("Ring"));
  Step(30);
  EXPECT_EQ(rings, 0);
  EXPECT_EQ(others, 1);
}

TEST_F(RoutineTest, RoutinesRunToFirstWaitAtOnceAndResumeInTheirPhases) {
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(h->Frames());
  EXPECT_EQ(h->log, (std::vector<std::string>{"f0"}));
  Step();  // f1 after Update, then end of frame after LateUpdate
  EXPECT_EQ(h->log, (std::vector<std::string>{"f0", "f1", "late", "eof"}));
}

TEST_F(RoutineTest, StoppingIsSafeAfterTheEndAndDeactivationStopsRoutines) {
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  // A zero wait is over within the three steps, so both stops below act on a routine that has
  // already ended.
  RoutineHandle done = h->StartRoutine(h->GameWait(0.0f));
  Step(3);
  h->StopRoutine(done);
  h->StopRoutine(done);
  EXPECT_FALSE(done);

  h->log.clear();
  h->StartRoutine(h->Forever());
  Step(2);
  EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "tick"), 2);
  // Switching the object off ends the routine for good: switching it on again does not revive it,
  // and the count stays at 2 over three more frames.
  h->gameObject()->SetActive(false);
  h->gameObject()->SetActive(true);
  Step(3);
  EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "tick"), 2);
  // An empty Routine has no body to run, so the handle that comes back tests false.
  EXPECT_FALSE(h->StartRoutine(Routine()));
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutinesAndParentWaitsForChild) {
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(h->Parent());
  Step();
  // The parent does not resume in the frame its child ends. The first step logs only the child,
  // the second logs the parent ahead of "late".
  EXPECT_EQ(h->log, (std::vector<std::string>{"child", "late"}));
  Step();
  EXPECT_EQ(h->log.back(), "late");
  EXPECT_NE(std::find(h->log.begin(), h->log.end(), "parent"), h->log.end());

  Host* g = GameObject::Create("g")->AddComponent<Host>();
  g->StartRoutine(g->Forever());
  Object::Destroy(g->gameObject());
  Step(3);  // must not resume a routine of a freed behaviour (ASan would tell)
}

TEST_F(RoutineTest, IntervalClockDropsTheExcessOfALongFrame) {
  IntervalClock clock;
  EXPECT_FALSE(clock.Advance(0.6f, 1.0f));
  // The timer holds 0.6 and reaches 3.1, which would cover three intervals of 1. One tick is
  // reported and the remaining 2.1 is thrown away, so the 0.9 that follows falls short again.
  EXPECT_TRUE(clock.Advance(2.5f, 1.0f));  // one tick, not three
  EXPECT_EQ(clock.timer, 0.0f);
  EXPECT_FALSE(clock.Advance(0.9f, 1.0f));
  EXPECT_TRUE(clock.Advance(0.1f, 1.0f));
}

}  // namespace
