/*
 * Drives a FingerEventQueue with presses, moves and releases, directly or through KeyboardFingers,
 * and compares the events it hands out. The queue turns source numbers into small finger ids, and
 * Take returns and clears what has gathered. KeyboardFingers feeds the same queue once per Update,
 * so keys, mouse and touches share one set of ids. The order of calls matters throughout, as both
 * objects remember what is held down.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/FingerEventQueue.h"
#include "platform/backend/sdl/KeyboardFingers.h"

namespace Platform::Sdl {
namespace {

constexpr uint64_t kTouchA = 1000;
constexpr uint64_t kTouchB = 1001;
using K = FingerEventKind;

struct Expect {
  K kind;
  int id;
  Vector2 at;
};

// The size check comes first because the loop indexes both lists. A failing ASSERT leaves only
// this helper, so the calling test carries on; the label in the message tells which step failed.
void ExpectEvents(const std::vector<FingerEvent>& got, const std::vector<Expect>& want, const char* where) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << where << " #" << i;
    EXPECT_EQ(got[i].fingerId, want[i].id) << where << " #" << i;
    EXPECT_EQ(got[i].position, want[i].at) << where << " #" << i;
  }
}

TEST(FingerEventQueue, MouseIsFingerZeroAndOtherSourcesTakeTheLowestFreeId) {
  FingerEventQueue q;
  // Gets id 1 although nothing else is down, because 0 is kept for the mouse.
  q.Press(kTouchA, {1, 1});
  q.Press(FingerEventQueue::kMouseSource, {2, 2});
  q.Press(kTouchB, {3, 3});
  q.Release(kTouchA, {4, 4});
  q.Press(kTouchA + 7, {5, 5});  // reuses the id kTouchA let go of
  ExpectEvents(q.Take(),
               {{K::Press, 1, {1, 1}}, {K::Press, 0, {2, 2}}, {K::Press, 2, {3, 3}}, {K::Release, 1, {4, 4}},
                {K::Press, 1, {5, 5}}},
               "ids");
  // The previous Take emptied the queue, so events are delivered once even though fingers are
  // still down.
  EXPECT_TRUE(q.Take().empty());
}

// Move, Release and Cancel for a source that is not down leave no event behind. The two sources
// are then pressed properly, which shows that the strays did not use up an id.
TEST(FingerEventQueue, StrayEventsAreDroppedAndRepeatsBecomeMoves) {
  FingerEventQueue q;
  q.Move(kTouchA, {1, 1});
  q.Release(kTouchB, {1, 1});
  q.Cancel(kTouchB);
  q.Press(kTouchA, {1, 1});
  q.Press(kTouchA, {2, 1});  // already down: a move
  q.Move(kTouchA, {2, 1});   // no change: nothing
  q.Press(kTouchB, {9, 9});
  // Cancels every held finger at its last known position, here (2, 1) for the first and (9, 9) for
  // the second, in order of id.
  q.CancelAll();
  ExpectEvents(q.Take(),
               {{K::Press, 1, {1, 1}}, {K::Move, 1, {2, 1}}, {K::Press, 2, {9, 9}}, {K::Cancel, 1, {2, 1}},
                {K::Cancel, 2, {9, 9}}},
               "strays");
  EXPECT_FALSE(q.IsDown(kTouchA));
}

TEST(KeyboardFingers, MovementKeysPressTheJoystickCentreThenDragTowardsTheirDirection) {
  FingerEventQueue q;
  KeyboardFingers k;
  KeyboardMapping m;
  m.joystickCentre = {200, 150};
  m.joystickRadius = 100;
  k.SetMapping(m);

  k.SetKey(VirtualKey::Up, true);
  k.Update(q);
  ExpectEvents(q.Take(), {{K::Press, 1, {200, 150}}}, "first frame: down at the centre");
  // Press and drag are spread over two updates, so a joystick first sees a touch at its centre and
  // then a movement away from it. Up adds the radius to y: 150 + 100 = 250.
  k.Update(q);
  ExpectEvents(q.Take(), {{K::Move, 1, {200, 250}}}, "then up to the radius");
  k.Update(q);
  EXPECT_TRUE(q.Take().empty()) << "held still: no events";

  // Diagonals keep the same reach: each axis gets 100 / sqrt(2) = 70.71, giving (270.71, 220.71)
  // rather than (300, 250).
  k.SetKey(VirtualKey::Right, true);
  k.Update(q);
  auto diagonal = q.Take();
  ASSERT_EQ(diagonal.size(), 1u);
  EXPECT_NEAR(diagonal[0].position.x, 270.71f, 0.01f);
  EXPECT_NEAR(diagonal[0].position.y, 220.71f, 0.01f);

  // Up is still held, so the sum of the three keys is straight up again.
  k.SetKey(VirtualKey::Left, true);  // left and right cancel out
  k.Update(q);
  ExpectEvents(q.Take(), {{K::Move, 1, {200, 250}}}, "opposite keys");

  k.SetKey(VirtualKey::Up, false);
  k.SetKey(VirtualKey::Left, false);
  k.SetKey(VirtualKey::Right, false);
  k.Update(q);
  // The finger lifts where it last was, not back at the centre.
  ExpectEvents(q.Take(), {{K::Release, 1, {200, 250}}}, "all keys up");
}

TEST(KeyboardFingers, JumpHoldsItsOwnFingerAndTheMouseStaysFree) {
  FingerEventQueue q;
  KeyboardFingers k;
  KeyboardMapping m;
  m.joystickCentre = {200, 150};
  m.joystickRadius = 90;
  m.jumpButton = {1000, 120};
  k.SetMapping(m);
  // Pressed before the keys, yet it would be finger 0 in any order; the joystick and jump take 1
  // and 2.
  q.Press(FingerEventQueue::kMouseSource, {640, 360});
  k.SetKey(VirtualKey::Down, true);
  k.SetKey(VirtualKey::Jump, true);
  k.Update(q);
  ExpectEvents(q.Take(), {{K::Press, 0, {640, 360}}, {K::Press, 1, {200, 150}}, {K::Press, 2, {1000, 120}}},
               "three fingers");

  k.SetKey(VirtualKey::Jump, false);
  k.Update(q);
  auto events = q.Take();
  ASSERT_EQ(events.size(), 2u);
  // Event 0 is the joystick's drag from the centre, due on this second update; the jump finger's
  // release follows it.
  EXPECT_EQ(events[1].kind, K::Release);
  EXPECT_EQ(events[1].fingerId, 2);

  m.enabled = false;  // the HUD switching the mapping off lifts the joystick finger too
  k.SetMapping(m);
  k.Update(q);
  // Down had dragged the finger to y = 150 - 90 = 60, and that is where it lifts. The Down key is
  // still held, so the release comes from the mapping alone.
  ExpectEvents(q.Take(), {{K::Release, 1, {200, 60}}}, "disabled");
}

TEST(KeyboardMapping, FollowsTheHudsLayoutHintAndFallsBackToTheDefaultWithoutOne) {
  KeyboardMapping off;
  // Starts switched off so the test can tell a kept flag from one reset to a default.
  off.enabled = false;
  const TouchLayoutHint hint{{300, 400}, 120, {900, 200}};
  KeyboardMapping followed = off.FollowHint(hint, 1000, 2000);
  EXPECT_EQ(followed.joystickCentre, (Vector2{300, 400}));
  EXPECT_EQ(followed.joystickRadius, 120);
  EXPECT_EQ(followed.jumpButton, (Vector2{900, 200}));
  EXPECT_FALSE(followed.enabled) << "the hint moves the fingers; it does not switch the keyboard on";

  // Starts from the mapping that followed the hint, so the hint's positions must be replaced and
  // not kept when there is no hint.
  KeyboardMapping fallback = followed.FollowHint(std::nullopt, 1000, 2000);
  KeyboardMapping expected = KeyboardMapping::DefaultFor(1000, 2000);
  EXPECT_EQ(fallback.joystickCentre, expected.joystickCentre);
  EXPECT_EQ(fallback.jumpButton, expected.jumpButton);
}

}  // namespace
}  // namespace Platform::Sdl
