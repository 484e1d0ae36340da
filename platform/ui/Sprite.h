#pragma once
// A picture for images, as a named handle: the window backend generates it (a coloured shape, optionally with a
// glyph such as "$" drawn in its middle) from these values at start. size is the picture's own size in pixels, which
// is also an image's preferred size. Sprites are shared and never change once made.
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Platform {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Ring };

struct Sprite {
  std::string name;
  Vector2 size{64.0f, 64.0f};
  Color colour = Color::white();
  SpriteShape shape = SpriteShape::Rectangle;
  std::string glyph;  // UTF-8; empty for a plain shape
  Color glyphColour = Color::black();
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace Platform
