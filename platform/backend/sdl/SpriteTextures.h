#pragma once
// The GL textures of the sprites the UI has drawn so far, painted on first use (SpriteRaster) and kept while the
// sprite lives; a texture whose sprite is gone is freed on the next sweep. Needs the painter's GL context.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backend/sdl/UiPainter.h"
#include "platform/ui/Sprite.h"

namespace Platform::Sdl {

class SpriteTextures {
 public:
  explicit SpriteTextures(UiPainter& painter) : painter_(painter) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  uint32_t TextureOf(const SpriteRef& sprite);  // 0 for no sprite
  void SweepUnused();
  size_t count() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    uint32_t texture = 0;
  };
  UiPainter& painter_;
  std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace Platform::Sdl
