#pragma once
// Decodes an encoded picture (PNG or JPEG) held in memory into a texture. On success the texture takes the
// picture's own size and its RGBA8 pixels (rows from the top), whatever size it had before, and true is returned.
// On failure the texture is left as it was, false is returned and, when asked for, `failure` says why. Pure: no
// engine state, safe on any thread.
#include <cstdint>
#include <span>
#include <string>

#include "platform/render/Texture.h"

namespace Platform {

bool LoadImage(Texture& texture, std::span<const uint8_t> encoded, std::string* failure = nullptr);

}  // namespace Platform
