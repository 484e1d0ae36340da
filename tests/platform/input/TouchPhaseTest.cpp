/*
 * Feeds scripted finger events into the input system and checks the resulting touch list frame by
 * frame. Script events carry the number of the frame they are due in, counted from 0, and each
 * Frame call steps the engine once and copies the touches it then reports. ExpectFrames compares
 * one row per step, so a row's index is also the script's frame number. That holds only while
 * nothing has stepped the engine beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/input/ScriptedTouches.h"

namespace {

using Platform::TouchPhase;
using Platform::Vector2;

// One touch as a test expects it in a frame: finger, phase, position and delta.
struct Seen {
  int finger;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
  // Comparing whole frames as vectors relies on this; a difference in any one member makes the row
  // fail.
  bool operator==(const Seen&) const = default;
};

std::string Describe(const std::vector<Seen>& touches) {
  std::string out;
  for (const Seen& s : touches)
    out += "[f" + std::to_string(s.finger) + " phase " + std::to_string(static_cast<int>(s.phase)) + " at " +
           std::to_string(s.position.x) + "," + std::to_string(s.position.y) + " d " + std::to_string(s.delta.x) +
           "," + std::to_string(s.delta.y) + "]";
  return out;
}

class TouchPhaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a new engine and script, so frame numbers start at 0 again and no finger is
    // still down.
    engine = std::make_unique<Platform::Engine>();
    script = std::make_shared<Platform::ScriptedTouches>();
    input().AddSource(script);
  }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
  std::vector<Seen> Frame() {
    engine->Step(1.0f / 60.0f);
    std::vector<Seen> out;
    for (int i = 0; i < Platform::Input::touchCount(); ++i) {
      Platform::Touch t = Platform::Input::GetTouch(i);
      out.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
    }
    return out;
  }
  // An empty row demands that no touch is listed at all, which is how the tests check that a
  // lifted finger is gone.
  void ExpectFrames(const std::vector<std::vector<Seen>>& frames) {
    for (size_t f = 0; f < frames.size(); ++f) {
      std::vector<Seen> got = Frame();
      EXPECT_EQ(got, frames[f]) << "frame " << f << ": got " << Describe(got) << " want " << Describe(frames[f]);
    }
  }
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<Platform::ScriptedTouches> script;
};

TEST_F(TouchPhaseTest, OneFingerGoesThroughEveryPhase) {
  // The delta is measured from the position shown a frame earlier: in frame 2 the finger goes from
  // 10,10 by way of 14,13 to 20,18, giving 10,8. The release also carries a position, so Ended
  // shows a last delta of 5,0. The finger stays listed for that frame and is gone in the next.
  script->Press(0, 3, {10, 10}).Move(2, 3, {14, 13}).Move(2, 3, {20, 18}).Move(4, 3, {20, 18}).Release(5, 3, {25, 18});
  ExpectFrames({
      {{3, TouchPhase::Began, {10, 10}, {0, 0}}},
      {{3, TouchPhase::Stationary, {10, 10}, {0, 0}}},
      {{3, TouchPhase::Moved, {20, 18}, {10, 8}}},  // two moves in one frame sum up
      {{3, TouchPhase::Stationary, {20, 18}, {0, 0}}},
      {{3, TouchPhase::Stationary, {20, 18}, {0, 0}}},  // a move to the same place is no movement
      {{3, TouchPhase::Ended, {25, 18}, {5, 0}}},
      {},
  });
  EXPECT_TRUE(script->finished());
}

TEST_F(TouchPhaseTest, EventsNeedingASecondTransitionWaitForTheNextFrame) {
  // A tap inside one frame, a move right after a press, and a new press right after a release.
  script->Press(0, 0, {5, 5}).Release(0, 0, {5, 5});
  script->Press(0, 1, {50, 50}).Move(0, 1, {60, 50});
  // A finger shows one phase per frame. Finger 2 is lifted and pressed again in frame 4, so Ended
  // takes that frame and the new Began moves to frame 5.
  script->Press(3, 2, {7, 7}).Release(4, 2, {8, 7}).Press(4, 2, {90, 90});
  ExpectFrames({
      {{0, TouchPhase::Began, {5, 5}, {0, 0}}, {1, TouchPhase::Began, {50, 50}, {0, 0}}},
      {{0, TouchPhase::Ended, {5, 5}, {0, 0}}, {1, TouchPhase::Moved, {60, 50}, {10, 0}}},
      {{1, TouchPhase::Stationary, {60, 50}, {0, 0}}},
      {{1, TouchPhase::Stationary, {60, 50}, {0, 0}}, {2, TouchPhase::Began, {7, 7}, {0, 0}}},
      {{1, TouchPhase::Stationary, {60, 50}, {0, 0}}, {2, TouchPhase::Ended, {8, 7}, {1, 0}}},
      {{1, TouchPhase::Stationary, {60, 50}, {0, 0}}, {2, TouchPhase::Began, {90, 90}, {0, 0}}},
  });
}

TEST_F(TouchPhaseTest, StrayEventsAndCancelsKeepTheTouchListSound) {
  script->Move(0, 9, {1, 1}).Release(0, 8, {1, 1});  // fingers that are not down
  script->Press(1, 4, {30, 30}).Press(2, 4, {33, 30});  // a second press of a held finger is a move
  // A cancel has no position of its own: the touch stays at 33,30 with no delta and leaves the
  // list a frame later.
  script->Cancel(3, 4);
  ExpectFrames({
      {},
      {{4, TouchPhase::Began, {30, 30}, {0, 0}}},
      {{4, TouchPhase::Moved, {33, 30}, {3, 0}}},
      {{4, TouchPhase::Canceled, {33, 30}, {0, 0}}},
      {},
  });
  // The mouse position stays where the last touch was, even with the list empty.
  EXPECT_EQ(Platform::Input::mousePosition(), (Platform::Vector3{33, 30, 0}));
}

TEST_F(TouchPhaseTest, TouchesKeepTheOrderTheirFingersWentDown) {
  // Finger 7 leads because it went down first, not because of its number. In frame 2 it is still
  // listed as it ends, and pressing it again in frame 3 puts it behind finger 2.
  script->Press(0, 7, {1, 0}).Press(1, 2, {2, 0}).Release(2, 7, {1, 0}).Press(3, 7, {3, 0});
  std::vector<std::vector<int>> order;
  for (int f = 0; f < 4; ++f) {
    Frame();
    std::vector<int> fingers;
    for (const Platform::Touch& t : Platform::Input::touches()) fingers.push_back(t.fingerId);
    order.push_back(fingers);
  }
  EXPECT_EQ(order, (std::vector<std::vector<int>>{{7}, {7, 2}, {7, 2}, {2, 7}}));
}

TEST_F(TouchPhaseTest, ScreenSizeResetsTheSafeAreaAndDrivesTheOrientation) {
  EXPECT_EQ(Platform::Screen::width(), 1280);
  EXPECT_EQ(Platform::Screen::orientation(), Platform::ScreenOrientation::LandscapeLeft);
  // A safe area narrower than the screen, so the reset by the next size change can be seen.
  input().SetSafeArea({0, 0, 1200, 720});
  input().SetScreenSize(1080, 2400);
  EXPECT_EQ(Platform::Screen::safeArea(), (Platform::Rect{0, 0, 1080, 2400}));
  EXPECT_EQ(Platform::Screen::orientation(), Platform::ScreenOrientation::Portrait);
  input().SetOrientation(Platform::ScreenOrientation::PortraitUpsideDown);
  input().SetScreenSize(0, -5);  // clamped to a pixel
  EXPECT_EQ(Platform::Screen::width(), 1);
  // The upside-down orientation set by hand survives this size change; it does not fall back to
  // Portrait.
  EXPECT_EQ(Platform::Screen::orientation(), Platform::ScreenOrientation::PortraitUpsideDown);
}

}  // namespace
