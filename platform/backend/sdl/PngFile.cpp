/*
 * Saves and loads pictures through stb as four bytes per pixel, with rows packed without padding.
 */
#include "platform/backend/sdl/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace Platform::Sdl {

bool PngFile::Write(const std::string& path, const RgbaImage& image) {
  if (image.empty()) {
    Log::Error("PNG not written, the picture is empty: " + path);
    return false;
  }
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    Log::Error("PNG could not be written: " + path);
    return false;
  }
  return true;
}

RgbaImage PngFile::Read(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb convert to RGBA whatever the file holds; channels receives the file's
  // own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Warning("PNG could not be read: " + path);
    return {};
  }
  RgbaImage image(w, h);
  // The copy length comes from the picture, so its pixels must not be larger than the w * h * 4
  // bytes stb returned.
  std::memcpy(image.pixels.data(), data, image.pixels.size());
  stbi_image_free(data);
  return image;
}

}  // namespace Platform::Sdl
