/*
 * Builds clips either from finished samples or from a function that data() runs once, on first
 * read; both ways end with exactly frames_ * channels_ floats in data_.
 */
#include "platform/audio/AudioClip.h"

namespace Platform {

AudioClipRef AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
  return AudioClipRef(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

AudioClipRef AudioClip::CreateMadeOnUse(std::string name, int64_t frames, int channels, int frequency,
                                        std::function<std::vector<float>()> make) {
  auto* clip = new AudioClip(std::move(name), {}, channels, frequency);
  // The constructor counted 0 frames from the empty samples, so the declared count is set here and
  // length() is right before the samples exist.
  clip->frames_ = frames < 0 ? 0 : frames;
  clip->make_ = std::move(make);
  return AudioClipRef(clip);
}

const std::vector<float>& AudioClip::data() const {
  if (!make_) return data_;
  data_ = make_();
  make_ = nullptr;
  data_.resize(static_cast<size_t>(frames_ * channels_));
  return data_;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 44100 : frequency) {
  // Whole frames only: 7 floats in 2 channels give 3 frames, and the resize drops the seventh
  // float.
  frames_ = static_cast<int64_t>(data_.size()) / channels_;
  data_.resize(static_cast<size_t>(frames_ * channels_));
}

}  // namespace Platform
