#pragma once
// A picture as a named handle: the window backend generates it from its size and colour (content pictures are
// coloured shapes, not files).
#include <memory>
#include <string>

#include "platform/engine/Color.h"

namespace Platform {

struct Texture {
  std::string name;
  int width = 1;
  int height = 1;
  Color colour = Color::white();
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace Platform
