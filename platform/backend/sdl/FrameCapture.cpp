/*
 * Reads the back buffer into an image, turns it upright and makes it opaque.
 */
#include "platform/backend/sdl/FrameCapture.h"

#include <algorithm>

#include "platform/backend/sdl/Gl.h"

namespace Platform::Sdl {

RgbaImage FrameCapture::ReadBackBuffer(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return {};
  RgbaImage image(widthPx, heightPx);
  glReadBuffer(GL_BACK);
  // Keeps rows tightly packed, as the flip below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, widthPx, heightPx, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's rows start at the bottom.
  size_t row = static_cast<size_t>(widthPx) * 4;
  // With height 5, rows 0 and 4 then 1 and 3 swap; the middle row stays.
  for (int y = 0; y < heightPx / 2; ++y)
    std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                     image.pixels.begin() + (heightPx - 1 - y) * row);
  // Overwrites whatever alpha drawing left behind.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

}  // namespace Platform::Sdl
