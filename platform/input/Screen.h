#pragma once
// The screen's size in pixels, its safe area (the part not covered by notches and system bars, in pixels from the
// bottom left) and its orientation, as the window backend reports them. Without a running engine: 1280 x 720.
#include "platform/engine/Rect.h"
#include "platform/input/ScreenOrientation.h"

namespace Platform {

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static ScreenOrientation orientation();
};

}  // namespace Platform
