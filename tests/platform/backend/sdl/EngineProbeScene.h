#pragma once
// A small scene built from the platform's own pieces, for drawing the engine through GameWindow without the game:
// a voxel world painted like the preview city, a camera, walking and highlighted box figures, an overlaid crate,
// sparks, a looping tone, a HUD canvas (coin panel with a coloured label, a sprite with a glyph, a half-filled radial
// image, a faded group), a world-space label over a figure and a sign turned away from the camera. Its colours are
// those of PreviewScene.
#include "platform/engine/Color.h"

namespace WindowProbe {

struct EngineProbeScene {
  static constexpr Platform::Color kCoinAmount{1.0f, 0.9f, 0.2f, 1.0f};  // the label's <color> tag, #FFE633
  // The sign's four letters, red, blue, magenta and cyan, and how far it is turned about the vertical.
  static constexpr const char* kSignText =
      "<color=#ff0000>H</color><color=#0000ff>H</color><color=#ff00ff>H</color><color=#00ffff>H</color>";
  static constexpr float kSignYaw = 60.0f;
  static void Build();
};

}  // namespace WindowProbe
