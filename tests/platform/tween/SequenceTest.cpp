/*
 * Checks how a sequence lays out its items on one timeline, runs them in order, and behaves when
 * delayed, looped, completed early or robbed of a target. Callbacks made by Note write names to
 * the journal, and the tests compare that order, or the frame each name first appeared in, with
 * the times the items were given. At 60 frames per second a time in seconds times 60 is the
 * expected frame.
 */
#include <map>

#include "tests/platform/tween/TweenFixture.h"

using namespace Platform;
using namespace TweenTest;

namespace {

class SequenceTest : public TweenFixture {
 protected:
  // Steps frame by frame and notes, for every journal entry, the frame it first appeared in.
  std::map<std::string, int> RunAndTime(int frames) {
    std::map<std::string, int> at;
    for (int f = 1; f <= frames; ++f) {
      Step();
      // The whole journal is scanned again each frame, but emplace leaves an existing key alone,
      // so the first frame is kept. Frames count from 1 at each call, and a name journalled twice
      // is timed only once.
      for (const std::string& e : journal) at.emplace(e, f);
    }
    return at;
  }
  std::function<void()> Note(std::string what) {
    // The text is copied into the callback, while the journal is reached through the fixture,
    // which must outlive the sequence.
    return [this, what] { journal.push_back(what); };
  }
};

TEST_F(SequenceTest, IntervalsAndCallbacksRunInOrderAndTheSequenceCompletesAfterItsLastItem) {
  GameObject* avatar = GameObject::Create("avatar");
  SequenceHandle s = Sequence::Create()
                         ->AppendInterval(1.5f)
                         ->AppendCallback(Note("recover"))
                         ->AppendInterval(1.5f)
                         ->AppendCallback(Note("idle"));
  s->SetLink(avatar)->OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s->Duration(), 3.0f);
  auto at = RunAndTime(240);
  EXPECT_EQ(journal, (std::vector<std::string>{"recover", "idle", "complete"}));
  // 1.5 s is frame 90 and 3 s is frame 180; the last callback and the completion share that frame,
  // and the journal check above fixes their order.
  EXPECT_EQ(at["recover"], 90);
  EXPECT_EQ(at["idle"], 180);
  EXPECT_EQ(at["complete"], 180);
  EXPECT_FALSE(s);
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsAndEachTweenStartsFromWhereItsTargetIsWhenReached) {
  Transform* icon = MakeObject("icon");
  SequenceHandle s = Sequence::Create();
  s->AppendCallback(Note("start"));
  s->Append(Tween::DOMove(icon, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete(Note("moved")));
  // Join starts the scale together with the move before it, at 0 s, so it ends at 0.25 s and adds
  // nothing to the duration: 0.5 + 0.5 = 1 s.
  s->Join(Tween::DOScale(icon, 0.5f, 0.25f)->SetEase(Ease::Linear)->OnComplete(Note("scaled")));
  // Made while the icon is still at x = 0. Had it read its start here, it would set off from there
  // again instead of from x = 1.
  s->Append(Tween::DOMove(icon, {1, 2, 0}, 0.5f)->SetEase(Ease::Linear));
  s->InsertCallback(0.25f, Note("quarter"));
  s->OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
  EXPECT_EQ(Running(), 1) << "the tweens in it run as part of it";
  RunAndTime(30);
  EXPECT_NEAR(icon->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(icon->position().y, 0.0f, 1e-4f) << "the second move starts when the first has ended";
  // One frame beyond the remaining 30, so that rounding in the summed frame times cannot leave the
  // end just out of reach.
  RunAndTime(31);
  // Items due in the same frame run in the order they were added: the scale before the quarter callback.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "scaled", "quarter", "moved", "complete"}));
  EXPECT_EQ(icon->position(), Vector3(1, 2, 0));
  EXPECT_EQ(icon->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineAtOnceInOrder) {
  Transform* box = MakeObject("box");
  SequenceHandle s = Sequence::Create()
                         ->AppendCallback(Note("a"))
                         ->Append(Tween::DOMove(box, {5, 0, 0}, 1.0f)->OnComplete(Note("moved")))
                         ->AppendInterval(2.0f)
                         ->AppendCallback(Note("b"));
  s->OnComplete(Note("complete"));
  Step(10);
  // 10 frames in, only "a" has run. The rest follows inside this call, and "a" is not repeated.
  s.Kill(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "moved", "b", "complete"}));
  EXPECT_EQ(box->position(), Vector3(5, 0, 0));
  journal.clear();
  Step(300);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, ADelayedSequenceOnRealTimeLandsItsTweensAfterDelayPlusDuration) {
  // Scaled time stands still, so the sequences move only because SetUpdate(true) puts them on real
  // time.
  Time::SetTimeScale(0.0f);
  std::vector<Transform*> icons;
  std::vector<int> landed;
  for (int i = 0; i < 3; ++i) {
    Transform* icon = MakeObject("coin");
    icons.push_back(icon);
    SequenceHandle s = Sequence::Create();
    s->Append(Tween::DOPath(icon, {{0, 0, 0}, {50, 80, 0}, {100, 0, 0}}, 0.5f)->SetEase(Ease::OutQuad));
    s->Join(Tween::DOScale(icon, 0.7f, 0.5f));
    s->SetDelay(i * 0.05f)->SetUpdate(true)->OnComplete([&landed, i] { landed.push_back(i); });
  }
  // -1 marks a coin that has not landed; the check below keeps the first frame seen, as landed
  // still lists the coin in later frames.
  std::vector<int> landedAt(3, -1);
  for (int f = 1; f <= 60; ++f) {
    Step();
    for (int i : landed)
      if (landedAt[i] < 0) landedAt[i] = f;
  }
  // 0.5 s is 30 frames, and each 0.05 s of delay adds 3.
  EXPECT_EQ(landedAt, (std::vector<int>{30, 33, 36}));
  for (Transform* icon : icons) {
    EXPECT_NEAR(Vector3::Distance(icon->position(), {100, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(icon->localScale().x, 0.7f, 1e-5f);
  }
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetIsGoneIsSkippedAndTheRestGoesOn) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* other = MakeObject("other");
  SequenceHandle s = Sequence::Create();
  s->Append(Tween::DOMove(doomed->transform(), {1, 0, 0}, 0.5f)->OnComplete(Note("doomed moved")));
  s->Join(Tween::DOMove(other, {1, 0, 0}, 0.5f));
  s->AppendCallback(Note("after"));
  Step(10);
  Object::Destroy(doomed);
  // 50 frames in all, past the 30 that the joined moves take, so the callback after them is due
  // even though one target is gone.
  Step(40);
  EXPECT_EQ(journal, std::vector<std::string>{"after"});
  EXPECT_EQ(other->position(), Vector3(1, 0, 0));
}

TEST_F(SequenceTest, ALoopedSequenceRewindsOnRestartAndRunsItsCallbacksOncePerPass) {
  Transform* box = MakeObject("box");
  int calls = 0;
  SequenceHandle s = Sequence::Create();
  s->Append(Tween::DOMove(box, {1, 0, 0}, 0.25f)->SetEase(Ease::Linear));
  s->AppendCallback([&] { ++calls; });
  s->Append(Tween::DOMove(box, {1, 1, 0}, 0.25f)->SetEase(Ease::Linear));
  s->SetLoops(3, LoopType::Restart);
  // A pass lasts 0.5 s. 0.05 s into the 0.25 s linear move gives x = 0.2, and the callback of this
  // pass, due at its 0.25 s, has not run yet.
  Step(33);  // 0.55 s: 0.05 s into the second pass
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(box->position().x, 0.2f, 1e-3f);
  EXPECT_NEAR(box->position().y, 0.0f, 1e-3f) << "the second move was rewound to its start";
  Step(60);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(box->position(), Vector3(1, 1, 0));
}

TEST_F(SequenceTest, ItemsAddedAfterTheStartOrTakenTwiceAreRefused) {
  Transform* box = MakeObject("box");
  TweenHandle move = Tween::DOMove(box, {1, 0, 0}, 1.0f);
  SequenceHandle a = Sequence::Create()->Append(move);
  // The move already belongs to the first sequence, so this one stays empty, with a duration of 0.
  SequenceHandle b = Sequence::Create()->Append(move);
  EXPECT_FLOAT_EQ(a->Duration(), 1.0f);
  EXPECT_FLOAT_EQ(b->Duration(), 0.0f);
  Step();
  a->AppendCallback(Note("late"));
  move.Kill();  // refused too: the sequence owns it
  // 71 frames with the one above, more than the move's 60: it must reach its end despite the kill.
  Step(70);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(box->position(), Vector3(1, 0, 0));
}

}  // namespace
