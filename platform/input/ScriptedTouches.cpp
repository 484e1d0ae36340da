/*
 * Keeps scripted finger events sorted by frame and plays them into an InputSystem. The builder
 * methods go through Add and return the script for chaining; each Feed call sends the steps of
 * frame_ and then advances it, so one call must equal one frame.
 */
#include "platform/input/ScriptedTouches.h"

#include <algorithm>

#include "platform/input/InputSystem.h"

namespace Platform {

ScriptedTouches& ScriptedTouches::Add(Step step) {
  // Stable insert by frame keeps the written order inside one frame.
  auto at = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                             [](int f, const Step& s) { return f < s.frame; });
  steps_.insert(at, step);
  return *this;
}

ScriptedTouches& ScriptedTouches::Press(int frame, int fingerId, Vector2 position) {
  return Add({frame, Kind::Press, fingerId, position});
}
ScriptedTouches& ScriptedTouches::Move(int frame, int fingerId, Vector2 position) {
  return Add({frame, Kind::Move, fingerId, position});
}
ScriptedTouches& ScriptedTouches::Release(int frame, int fingerId, Vector2 position) {
  return Add({frame, Kind::Release, fingerId, position});
}
ScriptedTouches& ScriptedTouches::Cancel(int frame, int fingerId) {
  return Add({frame, Kind::Cancel, fingerId, {}});
}

// Drag(2, 0, (0,0), (30,0), 3) presses at frame 2, moves to x 10, 20 and 30 at frames 3 to 5 and
// releases at frame 6. With moveFrames at 0 or below the loop is skipped, so nothing divides by
// zero and the release comes at firstFrame + 1.
ScriptedTouches& ScriptedTouches::Drag(int firstFrame, int fingerId, Vector2 from, Vector2 to, int moveFrames) {
  Press(firstFrame, fingerId, from);
  for (int i = 1; i <= moveFrames; ++i)
    Move(firstFrame + i, fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
  return Release(firstFrame + std::max(moveFrames, 0) + 1, fingerId, to);
}

void ScriptedTouches::Feed(InputSystem& input) {
  for (const Step& s : steps_) {
    if (s.frame != frame_) continue;
    switch (s.kind) {
      case Kind::Press: input.PressFinger(s.fingerId, s.position); break;
      case Kind::Move: input.MoveFinger(s.fingerId, s.position); break;
      case Kind::Release: input.ReleaseFinger(s.fingerId, s.position); break;
      case Kind::Cancel: input.CancelFinger(s.fingerId); break;
    }
  }
  ++frame_;
}

// Relies on the sort: the last step has the highest frame.
bool ScriptedTouches::finished() const { return steps_.empty() || steps_.back().frame < frame_; }

}  // namespace Platform
