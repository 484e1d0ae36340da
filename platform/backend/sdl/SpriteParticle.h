#pragma once
// One particle as the sprite renderer draws it: a round, soft-edged square facing the camera.
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Platform::Sdl {

struct SpriteParticle {
  Vector3 position;
  float size = 0.2f;  // world units across
  Color colour = Color::white();
};

}  // namespace Platform::Sdl
