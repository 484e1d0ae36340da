/*
 * Caches one painted texture per sprite, keyed by the sprite's address. Entries hold weak
 * pointers, so the cache never keeps a sprite alive. The painter is held by reference and must
 * outlive this object, whose destructor still frees textures through it.
 */
#include "platform/backend/sdl/SpriteTextures.h"

#include "platform/backend/sdl/SpriteRaster.h"

namespace Platform::Sdl {

SpriteTextures::~SpriteTextures() {
  for (auto& [key, e] : textures_) painter_.DestroyTexture(e.texture);
}

uint32_t SpriteTextures::TextureOf(const SpriteRef& sprite) {
  if (!sprite) return 0;
  auto it = textures_.find(sprite.get());
  // The same address may belong to a newer sprite once the old one is gone.
  if (it != textures_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
  // The entry belongs to a dead sprite at a reused address, so its texture is freed before the new
  // one takes the key.
  if (it != textures_.end()) {
    painter_.DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  uint32_t texture = painter_.CreateTexture(SpriteRaster::Paint(*sprite));
  textures_[sprite.get()] = {sprite, texture};
  return texture;
}

void SpriteTextures::SweepUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.sprite.expired()) {
      ++it;
      continue;
    }
    painter_.DestroyTexture(it->second.texture);
    // erase() returns the next entry, which keeps the loop valid while removing.
    it = textures_.erase(it);
  }
}

}  // namespace Platform::Sdl
