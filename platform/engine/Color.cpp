/*
 * Clamps each channel before scaling, since a value outside 0 to 255 would not fit a byte; 0.5
 * becomes 127.5 and rounds to 128.
 */
#include "platform/engine/Color.h"

#include <cmath>

namespace Platform {

Color32 Color32::From(Color c) {
  auto to8 = [](float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(std::lround(v * 255.0f));
  };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

}  // namespace Platform
