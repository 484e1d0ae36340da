#pragma once
// Game code's view of the input of the current frame (the InputSystem of the running engine). Without a running
// engine there are no touches and the mouse sits at the origin.
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchLayoutHint.h"

namespace Platform {

class Input {
 public:
  static int touchCount();
  // The touch at index i in the order the fingers went down; a default touch for an index out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static Vector3 mousePosition();
  // Publishes or withdraws the touch layout on the running engine's input (nothing without one).
  static void SetLayoutHint(const TouchLayoutHint& hint);
  static void ClearLayoutHint();
};

}  // namespace Platform
