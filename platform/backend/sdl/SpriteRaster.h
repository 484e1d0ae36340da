#pragma once
// Paints a sprite's picture: its shape in its colour with a soft one-pixel edge, transparent around it, at the
// sprite's own size (clamped to 4..512 pixels a side). Rounded rectangles round their corners by a quarter of the
// shorter side; a ring's band is a sixth of the shorter side. The glyph is not painted here: the UI layer draws it as
// text over the image, so it stays sharp at any size.
#include "platform/backend/sdl/RgbaImage.h"
#include "platform/ui/Sprite.h"

namespace Platform::Sdl {

class SpriteRaster {
 public:
  static RgbaImage Paint(const Sprite& sprite);
};

}  // namespace Platform::Sdl
