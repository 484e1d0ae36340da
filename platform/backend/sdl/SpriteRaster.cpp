/*
 * Paints a sprite by measuring each pixel centre's signed distance to the shape's edge and turning
 * that into alpha. The colour stays the same in every pixel, even fully transparent ones, so only
 * alpha shapes the picture.
 */
#include "platform/backend/sdl/SpriteRaster.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

namespace {

// Signed distance from a pixel centre to the shape's edge, negative inside.
float Distance(SpriteShape shape, float x, float y, float w, float h) {
  float cx = w * 0.5f, cy = h * 0.5f, shorter = std::min(w, h);
  float dx = std::abs(x - cx), dy = std::abs(y - cy);
  switch (shape) {
    case SpriteShape::Circle: return std::hypot(x - cx, y - cy) - shorter * 0.5f;
    case SpriteShape::Ring: {
      float r = std::hypot(x - cx, y - cy);
      float outer = shorter * 0.5f, band = shorter / 6.0f;
      // Negative only between the two radii: with a shorter side of 60, from 20 to 30.
      return std::max(r - outer, (outer - band) - r);
    }
    case SpriteShape::RoundedRectangle: {
      float radius = shorter * 0.25f;
      // Measured from the centre of the nearest corner's arc; both are positive only in the corner
      // region, where the edge is round.
      float qx = dx - (cx - radius), qy = dy - (cy - radius);
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    case SpriteShape::Rectangle: break;
  }
  return std::max(dx - cx, dy - cy);
}

}  // namespace

RgbaImage SpriteRaster::Paint(const Sprite& sprite) {
  int w = std::clamp(static_cast<int>(std::lround(sprite.size.x)), 4, 512);
  int h = std::clamp(static_cast<int>(std::lround(sprite.size.y)), 4, 512);
  RgbaImage image(w, h);
  Color32 c = Color32::From(sprite.colour);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float d = Distance(sprite.shape, x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h));
      // A centre on the edge gets half coverage, and half a pixel inside gets all of it. A
      // rectangle's outermost pixel centres lie exactly that far in, so its border stays fully
      // opaque.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      image.Set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * coverage))});
    }
  return image;
}

}  // namespace Platform::Sdl
