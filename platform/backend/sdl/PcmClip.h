#pragma once
// A sound as the mixer plays it: mono float samples in -1..1 at a sample rate. Shared and immutable once made, so
// the audio thread can read it while the game holds it.
#include <memory>
#include <vector>

namespace Platform::Sdl {

struct PcmClip {
  std::vector<float> samples;
  int sampleRate = 44100;

  double lengthSeconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using SharedPcmClip = std::shared_ptr<const PcmClip>;

}  // namespace Platform::Sdl
