#pragma once
// Reads back what has been drawn into the current back buffer (call before the swap), as an RGBA picture with
// row 0 at the top.
#include "platform/backend/sdl/RgbaImage.h"

namespace Platform::Sdl {

class FrameCapture {
 public:
  static RgbaImage ReadBackBuffer(int widthPx, int heightPx);
};

}  // namespace Platform::Sdl
