/*
 * Exercises the ways a tween can end: its linked object or its target is destroyed, it is killed
 * with or without completing, its own callback interferes, or the engine goes first. A typical
 * case starts a tween, steps part of the way, ends it, then steps past the time it was due, so
 * that a callback which outlived it would show in the journal or in a local flag. Table cases call
 * SetUp and TearDown themselves to give each row a new engine, on top of the calls gtest makes
 * around the whole test.
 */
#include <stdexcept>

#include "tests/platform/tween/TweenFixture.h"

using namespace Platform;
using namespace TweenTest;

namespace {

class LifeTest : public TweenFixture {};

TEST_F(LifeTest, ALinkedTweenDiesWithItsObjectWithoutAnyCallback) {
  struct Case {
    const char* what;
    bool destroyChild;  // destroying the parent takes the linked child with it
  };
  for (Case c : {Case{"linked object", false}, Case{"parent of the linked object", true}}) {
    SetUp();
    GameObject* parent = GameObject::Create("parent");
    GameObject* linked = GameObject::Create("avatar", parent->transform());
    int updates = 0;
    bool completed = false;
    TweenHandle t = Tween::DelayedCall(
                        1.0f, [&] { journal.push_back("called"); }, false)
                        ->OnUpdate([&] { ++updates; })
                        ->OnComplete([&] { completed = true; })
                        ->SetLink(linked);
    // 30 frames are 0.5 s of the 1 s delay; the 60 after the destruction go past the due time, so
    // a surviving call would have run.
    Step(30);
    const int before = updates;
    Object::Destroy(c.destroyChild ? parent : linked);
    Step(60);
    EXPECT_EQ(updates, before) << c.what << ": no step once destruction was asked for";
    EXPECT_TRUE(journal.empty()) << c.what;
    EXPECT_FALSE(completed) << c.what;
    EXPECT_FALSE(t) << c.what;
    EXPECT_EQ(Running(), 0);
    // SetUp and TearDown replace only the engine, so entries would carry over into the next row
    // without this.
    journal.clear();
    TearDown();
  }
}

TEST_F(LifeTest, ATweenWhoseTargetIsGoneNeverTouchesItAgain) {
  GameObject* panel = GameObject::Create("panel");
  auto* probe = panel->AddComponent<AlphaProbe>();
  probe->alpha = 0.0f;
  bool completed = false;
  TweenHandle fade = Tween::DOFade(probe, 1.0f, 1.0f)->SetUpdate(true)->OnComplete([&] { completed = true; });
  Step(10);
  const int writes = probe->writes;
  EXPECT_GT(writes, 0);
  Object::Destroy(panel);
  // No frame has run since Destroy, so the probe can still be read here and on the next line;
  // after the long Step below only locals are checked.
  EXPECT_EQ(Tween::DOKill(probe, true), 1) << "completing a fade whose target is on its way out only drops it";
  EXPECT_EQ(probe->writes, writes);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fade);
  Step(120);
  EXPECT_FALSE(completed);
}

TEST_F(LifeTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEndFirst) {
  struct Case {
    bool complete;
    // Compared only when complete is true; a plain kill is checked against the position sampled
    // just before it.
    float x;
    bool completed;
  };
  for (Case c : {Case{false, 0.0f, false}, Case{true, 4.0f, true}}) {
    SetUp();
    Transform* box = MakeObject("box");
    bool completed = false;
    TweenHandle move =
        Tween::DOMove(box, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; });
    // 15 frames are a quarter of the second, so the linear move stands near x = 1: far from both 0
    // and 4, which tells stopping from jumping.
    Step(15);
    const float where = box->position().x;
    move.Kill(c.complete);
    Step(60);
    EXPECT_FALSE(move);
    EXPECT_EQ(completed, c.completed);
    EXPECT_FLOAT_EQ(box->position().x, c.complete ? c.x : where) << "complete " << c.complete;
    TearDown();
  }
}

TEST_F(LifeTest, DOKillEndsEveryTweenOfItsTargetAndNoOther) {
  Transform* a = MakeObject("a");
  Transform* b = MakeObject("b");
  int completions = 0;
  Tween::DOMove(a, {1, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
  Tween::DOScale(a, 2.0f, 1.0f)->OnComplete([&] { ++completions; });
  Tween::DOMove(b, {1, 0, 0}, 1.0f);
  // The returned count covers both tweens of a, though they drive different properties; the tween
  // of b is the one still running at the end.
  EXPECT_EQ(Tween::DOKill(a, true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(a->position(), Vector3(1, 0, 0)) << "completed before it ever stepped: start read, end written";
  EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(Tween::DOKill(a, false), 0);
  EXPECT_EQ(Running(), 1);
}

TEST_F(LifeTest, ADelayedCallKilledWithCompleteRunsItsCallAtOnceAndWithoutDoesNot) {
  for (bool complete : {false, true}) {
    SetUp();
    TweenHandle call = Tween::DelayedCall(5.0f, [&] { journal.push_back("call"); });
    call->OnComplete([&] { journal.push_back("complete"); });
    Step(2);
    call->Kill(complete);
    // Together with the 2 frames before the kill this is 6.7 s, past the 5 s delay, so a second or
    // late call would be journalled too.
    Step(400);
    EXPECT_EQ(journal, complete ? (std::vector<std::string>{"call", "complete"}) : std::vector<std::string>{});
    journal.clear();
    TearDown();
  }
}

TEST_F(LifeTest, CallbacksMayKillMakeAndThrowSafely) {
  Transform* box = MakeObject("box");
  // Declared apart from its assignment because the callback captures it by reference and uses it
  // while the tween is ending.
  TweenHandle first;
  first = Tween::DOMove(box, {1, 0, 0}, 0.1f)->OnComplete([&] {
    first.Kill();              // itself, already ending
    Tween::DOKill(box, true);  // nothing else runs on it
    Tween::DOMove(box, {2, 0, 0}, 0.1f)->OnComplete([&] { journal.push_back("second done"); });
    // The exception must not leave Step, nor stop the second move made just before it from running
    // to its end.
    throw std::runtime_error("game code fault");
  });
  // Due after 3 of the first move's 6 frames, so the ease is changed while that move is under way.
  Tween::DelayedCall(0.05f, [&] { first->SetEase(Ease::Linear); });
  Step(30);
  EXPECT_EQ(journal, std::vector<std::string>{"second done"});
  EXPECT_EQ(box->position(), Vector3(2, 0, 0));
  EXPECT_EQ(Running(), 0);
}

TEST_F(LifeTest, HandlesAreSafeAfterTheTweenAndTheEngineHaveGone) {
  TweenHandle h = Tween::DelayedCall(0.0f, [] {});
  SequenceHandle s = Sequence::Create();
  Step();
  EXPECT_FALSE(h);
  // A dead handle still accepts a whole chain of setters; each call returns something that can be
  // called again.
  EXPECT_FALSE(h->SetEase(Ease::Linear)->OnComplete([] {})->IsActive());
  engine.reset();
  EXPECT_FALSE(s);
  s->AppendInterval(1.0f)->Kill(true);
  s.Kill();
  EXPECT_FALSE(Tween::DOMove(nullptr, {}, 1.0f));
  EXPECT_FALSE(Tween::DelayedCall(1.0f, [] {})) << "no engine: nothing is made";
}

}  // namespace
