#pragma once
// Gives a particle effect a random opaque start colour at its first frame.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/render/ParticleSystem.h"

namespace Ombrel {

class RandomParticleColor : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::ParticleSystem> particleSystem;

  void Start() override;
};

}  // namespace Ombrel
