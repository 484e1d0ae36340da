#pragma once
// An 8-bit RGBA picture, rows from the top. What a screenshot reads back and what the UI uploads as a texture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace Platform::Sdl {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4, row 0 at the top

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the picture: transparent black.
  Color32 At(int x, int y) const {
    if (!Contains(x, y)) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Color32 c) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
};

}  // namespace Platform::Sdl
