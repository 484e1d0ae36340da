#pragma once
// One finger on the screen as game code reads it in a frame. Positions are screen pixels with the origin at the
// bottom left (y up); deltaPosition is the movement since the previous frame.
#include "platform/engine/Vector2.h"

namespace Platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform
