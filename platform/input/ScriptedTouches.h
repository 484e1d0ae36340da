#pragma once
// A touch source for tests: finger events written down against frame numbers, fed to the input system as the frames
// come. Frame 0 is the first frame after the script was added to the input system (AddSource); the events of frame n
// are applied at the start of that frame, so game code sees them in that same frame. Several events of one frame go
// in the order they were written; the phase rules of InputSystem apply.
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/input/ITouchSource.h"

namespace Platform {

class ScriptedTouches : public ITouchSource {
 public:
  ScriptedTouches& Press(int frame, int fingerId, Vector2 position);
  ScriptedTouches& Move(int frame, int fingerId, Vector2 position);
  ScriptedTouches& Release(int frame, int fingerId, Vector2 position);
  ScriptedTouches& Cancel(int frame, int fingerId);
  // Press at firstFrame, one move per frame for moveFrames frames ending at `to`, release at `to` the frame after.
  ScriptedTouches& Drag(int firstFrame, int fingerId, Vector2 from, Vector2 to, int moveFrames);

  void Feed(InputSystem& input) override;
  int frame() const { return frame_; }       // frames fed so far
  bool finished() const;                    // every written event has been fed

 private:
  enum class Kind { Press, Move, Release, Cancel };
  struct Step {
    int frame;
    Kind kind;
    int fingerId;
    Vector2 position;
  };
  ScriptedTouches& Add(Step step);

  std::vector<Step> steps_;
  int frame_ = 0;
};

}  // namespace Platform
