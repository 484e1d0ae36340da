/*
 * Turns a Tone into a mono clip whose samples are computed on first read. Make fixes the rate and
 * frame count at once, so the clip's length is known early, and stores a copy of the tone for
 * Synthesise, which runs phase, waveform and envelope sample by sample.
 */
#include "platform/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// xorshift32: small, fast and the same on every machine.
float NextNoise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the 32-bit state to about -1..1: 2147483648 gives 0.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// The samples of `frames` sample frames at `rate`.
std::vector<float> Synthesise(const Tone& tone, int rate, size_t frames) {
  const float volume = std::clamp(tone.volume, 0.0f, 1.0f);
  const double fadeIn = std::max(0.0f, tone.fadeIn) * rate;
  const double fadeOut = std::max(0.0f, tone.fadeOut) * rate;
  std::vector<float> samples(frames);
  // Xorshift never leaves a state of 0, so seed 0 runs as seed 1.
  uint32_t noise = tone.seed == 0 ? 1u : tone.seed;
  double phase = 0.0;  // in cycles, so a pitch slide stays continuous
  for (size_t i = 0; i < frames; ++i) {
    // Goes from 0 at the first sample to 1 at the last; a single frame would divide by zero.
    const double t = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
    phase += (tone.startHz + (tone.endHz - tone.startHz) * t) / rate;
    float value = 0.0f;
    switch (tone.waveform) {
      case Waveform::Sine:
        value = static_cast<float>(std::sin(kTwoPi * phase));
        break;
      case Waveform::Square:
        // High in the first half of each cycle: phase 3.25 gives 1, 3.75 gives -1.
        value = phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f;
        break;
      case Waveform::Noise:
        value = NextNoise(noise);
        break;
    }
    double envelope = 1.0;
    // The lower of the two ramps wins; with a fade-in of 100 samples, sample 25 is at a quarter.
    if (fadeIn > 0.0) envelope = std::min(envelope, static_cast<double>(i) / fadeIn);
    if (fadeOut > 0.0) envelope = std::min(envelope, static_cast<double>(frames - 1 - i) / fadeOut);
    samples[i] = value * volume * static_cast<float>(std::clamp(envelope, 0.0, 1.0));
  }
  return samples;
}

}  // namespace

// Synthesised when first read: the headless game never reads a sample.
AudioClipRef ToneGenerator::Make(const std::string& name, const Tone& tone) {
  const int rate = tone.sampleRate > 0 ? tone.sampleRate : 22050;
  // Clamping keeps NaN, which has no valid conversion to a frame count, so non-finite lengths
  // become 0.
  const double seconds = std::isfinite(tone.seconds) ? std::clamp(tone.seconds, 0.0f, 60.0f) : 0.0;
  const auto frames = static_cast<size_t>(seconds * rate);
  return AudioClip::CreateMadeOnUse(name, static_cast<int64_t>(frames), 1, rate,
                                    [tone, rate, frames] { return Synthesise(tone, rate, frames); });
}

}  // namespace Platform
