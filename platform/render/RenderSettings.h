#pragma once
// Scene-wide look: the sky material drawn behind everything. Kept per running engine (a new engine starts without
// one); the window backend draws "Skybox/Procedural" materials by their "_SkyTint" (or main) colour.
#include "platform/render/Material.h"

namespace Platform {

class RenderSettings {
 public:
  static MaterialRef skybox();
  static void SetSkybox(MaterialRef material);
};

}  // namespace Platform
