#pragma once
// PNG files of RGBA pictures (stb_image_write / stb_image). Failures are logged and answered with false or an empty
// picture; nothing throws.
#include <string>

#include "platform/backend/sdl/RgbaImage.h"

namespace Platform::Sdl {

class PngFile {
 public:
  static bool Write(const std::string& path, const RgbaImage& image);
  static RgbaImage Read(const std::string& path);  // empty when the file is missing or not a picture
};

}  // namespace Platform::Sdl
