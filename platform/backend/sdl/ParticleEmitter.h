#pragma once
// Where the sprites of a particle effect are at a moment, worked out from the effect's settings and its play time
// alone, so no per-particle state is kept and any frame can be drawn on its own. Particle i leaves the origin at
// i / rate seconds in a direction of its own (a cone around +y, fixed by its index), moves at the start speed,
// shrinks a little and fades out over its lifetime. A looping effect keeps emitting; a one-shot effect emits for its
// duration only. At most kMaxSprites per effect are drawn (the youngest).
#include <vector>

#include "platform/backend/sdl/SpriteParticle.h"

namespace Platform::Sdl {

struct ParticleEmitterState {
  Vector3 origin;
  float time = 0.0f;  // seconds since Play
  bool playing = false;
  float rate = 10.0f;  // particles per second
  float lifetime = 1.0f;
  float speed = 1.0f;
  float size = 0.2f;
  Color colour = Color::white();
  bool loop = true;
  float duration = 5.0f;
};

class ParticleEmitter {
 public:
  static constexpr int kMaxSprites = 400;
  static void AppendSprites(const ParticleEmitterState& state, std::vector<SpriteParticle>& out);
};

}  // namespace Platform::Sdl
