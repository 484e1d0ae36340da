/*
 * Every draw goes through NextBits to one shared generator, so the same seed and order of calls
 * repeat the same results. Until InitState is called, a fixed seed is in use.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <random>

namespace Platform {

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g(0x486f6172644d616eULL);
  return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { generator().seed(seed); }

uint64_t Random::NextBits() { return generator()(); }

float Random::value() {
  // 2^24 + 1 equally likely steps so that both 0 and 1 can come out, as the game's rules expect.
  constexpr uint64_t steps = (1ULL << 24) + 1;
  uint64_t v = NextBits() % steps;
  return static_cast<float>(static_cast<double>(v) / static_cast<double>(steps - 1));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span from the lowest to the highest int overflows an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
  while (true) {
    // Points outside the ball, nearly half of them, are drawn again, so the number of draws
    // varies. The braces fix the order x, y, z.
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace Platform
