#pragma once
// The one random source of the game. Seed it (InitState) for repeatable runs; every draw comes from the same engine.
#include <cstdint>

#include "platform/engine/Vector3.h"

namespace Platform {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  static Vector3 insideUnitSphere();
  static uint64_t NextBits();
};

}  // namespace Platform
