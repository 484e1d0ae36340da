#pragma once
// A small scene built from the platform's own pieces, for drawing the engine through GameWindow without the game:
// a voxel world painted like the preview city, a camera, walking and highlighted box figures, an overlaid crate,
// sparks, a looping tone, a HUD canvas (coin panel with a coloured label, a sprite with a glyph, a half-filled radial
// image, a faded group) and a world-space label over a figure. Its colours are those of PreviewScene.
#include "platform/engine/Color.h"

namespace WindowProbe {

struct EngineProbeScene {
  static constexpr Platform::Color kCoinAmount{1.0f, 0.9f, 0.2f, 1.0f};  // the label's <color> tag, #FFE633
  static void Build();
};

}  // namespace WindowProbe
