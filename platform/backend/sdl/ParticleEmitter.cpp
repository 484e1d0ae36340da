/*
 * Turns an effect's play time into the range of particle indices alive at that moment, then
 * computes a sprite for each from its index and age. The same state gives the same sprites again,
 * as the randomness is a hash of the index.
 */
#include "platform/backend/sdl/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::Sdl {

namespace {

// A stable pseudo-random number in [0, 1) for a particle index and a salt.
float Hash01(int64_t i, uint32_t salt) {
  uint64_t x = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull + salt * 0xBF58476D1CE4E5B9ull;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 29;
  // The top 24 bits fit a float exactly, so the quotient cannot round up to 1.
  return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

void ParticleEmitter::AppendSprites(const ParticleEmitterState& s, std::vector<SpriteParticle>& out) {
  if (!s.playing || s.rate <= 0.0f || s.lifetime <= 0.0f || s.time < 0.0f) return;
  double emitEnd = s.loop ? s.time : std::min<double>(s.time, s.duration);
  auto last = static_cast<int64_t>(std::floor(emitEnd * s.rate));
  // A particle due exactly at the end is not emitted: rate 10 and duration 5 give ceil(50) - 1 =
  // 49, where the floor above gives 50.
  if (!s.loop && emitEnd >= s.duration) last = static_cast<int64_t>(std::ceil(s.duration * s.rate)) - 1;
  auto first = static_cast<int64_t>(std::ceil((s.time - s.lifetime) * s.rate));
  // At time 3 with rate 10 and lifetime 1, indices 20 to 30 are alive. The 0 matters before one
  // lifetime has passed; the last term drops the oldest when there are more than kMaxSprites.
  first = std::max<int64_t>({first, 0, last - kMaxSprites + 1});
  for (int64_t i = first; i <= last; ++i) {
    float age = s.time - static_cast<float>(i) / s.rate;
    if (age < 0.0f || age > s.lifetime) continue;
    float life = age / s.lifetime;
    float angle = Hash01(i, 1) * 6.2831853f;
    float spread = 0.2f + 0.6f * Hash01(i, 2);
    Vector3 dir = Vector3{std::cos(angle) * spread, 1.0f, std::sin(angle) * spread}.normalized();
    SpriteParticle p;
    p.position = s.origin + dir * (s.speed * age);
    p.size = s.size * (1.0f - 0.4f * life);
    p.colour = s.colour;
    p.colour.a *= 1.0f - life;
    out.push_back(p);
  }
}

}  // namespace Platform::Sdl
