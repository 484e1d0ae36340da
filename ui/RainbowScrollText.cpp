/*
 * Each frame walks the label's visible characters, derives a hue for each of their four corners
 * from time and the corner's x, and overwrites that vertex colour in the mesh. The changed colours
 * are handed back to the label once, after the loop.
 */
#include "ui/RainbowScrollText.h"

#include "platform/engine/GameObject.h"
#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace Ombrel::Helper {

namespace {
// Full saturation and value.
Platform::Color Hue(float h) {
  // The hue circle has six sectors, f being the position within one: h = 0.25 gives x = 1.5,
  // sector 1, f = 0.5, so (0.5, 1, 0). h = 1 wraps to sector 0, the same red as h = 0.
  const float x = h * 6.0f;
  const int sector = static_cast<int>(x) % 6;
  const float f = x - std::floor(x);
  switch (sector) {
    case 0: return {1.0f, f, 0.0f, 1.0f};
    case 1: return {1.0f - f, 1.0f, 0.0f, 1.0f};
    case 2: return {0.0f, 1.0f, f, 1.0f};
    case 3: return {0.0f, 1.0f - f, 1.0f, 1.0f};
    case 4: return {f, 0.0f, 1.0f, 1.0f};
    default: return {1.0f, 0.0f, 1.0f - f, 1.0f};
  }
}
}  // namespace

void RainbowScrollText::Awake() {
  if (!tmpText) tmpText = GetComponent<Platform::Text>();
}

void RainbowScrollText::Update() {
  if (!tmpText) return;
  Platform::TextInfo& info = tmpText->textInfo();
  const float t = Platform::Time::time();
  for (const Platform::TextCharacterInfo& character : info.characterInfo) {
    if (!character.isVisible || character.vertexIndex < 0) continue;
    for (int corner = 0; corner < 4; ++corner) {
      const size_t v = static_cast<size_t>(character.vertexIndex + corner);
      if (v >= info.mesh.vertices.size() || v >= info.mesh.colors.size()) break;
      float hue = t * speed + info.mesh.vertices[v].x * scale;
      // Keeps the fractional part, for negative x too: 1.7 becomes 0.7 and -0.25 becomes 0.75.
      hue -= std::floor(hue);
      info.mesh.colors[v] = Hue(std::clamp(hue, 0.0f, 1.0f));
    }
  }
  tmpText->UpdateVertexData();
}

}  // namespace Ombrel::Helper
