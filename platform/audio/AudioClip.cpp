#include "platform/audio/AudioClip.h"

namespace Platform {

AudioClipRef AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
  return AudioClipRef(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 44100 : frequency) {
  frames_ = static_cast<int64_t>(data_.size()) / channels_;
  data_.resize(static_cast<size_t>(frames_ * channels_));
}

}  // namespace Platform
