/*
 * Turns encoded bytes into texture contents in one pass: reject bad input, decode through
 * stb_image, copy the result out, free the decoder's buffer. The texture is first touched after
 * decoding has succeeded, so every early return goes through Fail and leaves it alone.
 */
#include "platform/render/ImageLoader.h"

#include <climits>

// The implementation stays private to this file so it cannot clash with another copy linked into the program.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Platform {

namespace {

bool Fail(std::string* failure, const std::string& why) {
  if (failure != nullptr) *failure = why;
  return false;
}

}  // namespace

bool LoadImage(Texture& texture, std::span<const uint8_t> encoded, std::string* failure) {
  if (encoded.empty()) return Fail(failure, "no image data");
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (encoded.size() > static_cast<size_t>(INT_MAX)) return Fail(failure, "image data too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 forces four channels per pixel; `channels` receives the picture's own count and is
  // not used.
  stbi_uc* decoded =
      stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4);
  if (decoded == nullptr) {
    const char* why = stbi_failure_reason();
    return Fail(failure, std::string("cannot load image: ") + (why != nullptr ? why : "unknown"));
  }
  // Widened before multiplying so the product is not computed in int: 2 by 3 pixels give 24 bytes.
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  texture.pixels.assign(decoded, decoded + bytes);
  stbi_image_free(decoded);
  texture.width = width;
  texture.height = height;
  return true;
}

}  // namespace Platform
