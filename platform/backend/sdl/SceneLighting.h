#pragma once
// The light of a frame: one directional light, an ambient term, the sky colour behind everything and an optional
// distance fog that fades geometry into the fog colour.
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Platform::Sdl {

struct SceneLighting {
  Vector3 lightDirection{-0.35f, -0.8f, 0.45f};  // the way the light travels
  Color lightColour{1.0f, 0.97f, 0.9f, 1.0f};
  Color ambientColour{0.45f, 0.48f, 0.55f, 1.0f};
  Color skyColour{0.53f, 0.77f, 0.96f, 1.0f};
  bool fog = true;
  Color fogColour{0.53f, 0.77f, 0.96f, 1.0f};
  float fogStart = 80.0f;
  float fogEnd = 220.0f;
};

}  // namespace Platform::Sdl
