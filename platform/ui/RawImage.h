#pragma once
// Draws a texture (or, without one, a plain rectangle) tinted by its colour, stretched over its rectangle. The
// texture is shared, never copied; setting another one takes effect at the next draw. Hit-testing uses the whole
// rectangle, like every graphic.
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class RawImage : public Graphic {
 public:
  const TextureRef& texture() const { return texture_; }
  void SetTexture(TextureRef texture) { texture_ = std::move(texture); }

 private:
  TextureRef texture_;
};

}  // namespace Platform
