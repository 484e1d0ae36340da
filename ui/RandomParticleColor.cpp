/*
 * Uses the assigned particle system, or else the one on its own object, and builds the colour from
 * three independent random draws.
 */
#include "ui/RandomParticleColor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace Ombrel {

void RandomParticleColor::Start() {
  if (!particleSystem) particleSystem = GetComponent<Platform::ParticleSystem>();
  if (!particleSystem) return;
  const float r = Platform::Random::value();
  const float g = Platform::Random::value();
  const float b = Platform::Random::value();
  particleSystem->SetStartColor({r, g, b, 1.0f});
}

}  // namespace Ombrel
