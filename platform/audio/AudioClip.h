#pragma once
// A sound: a name and PCM samples (floats in [-1, 1], channels interleaved) at a sample rate. Clips are shared,
// immutable assets: game fields hold an AudioClipRef, and "the same clip" means the same object. The length in
// seconds is the number of sample frames over the rate. A clip may be made before its samples are: they are made at
// the first call of data() (main thread only, as everything that plays), so a sound nothing plays costs nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Channels below 1 become 1, rates below 1 become 44100; a trailing partial frame is dropped.
  static AudioClipRef Create(std::string name, std::vector<float> samples, int channels, int frequency);
  // `frames` sample frames that `make` gives when they are first read; a result of another size is cut or padded.
  static AudioClipRef CreateMadeOnUse(std::string name, int64_t frames, int channels, int frequency,
                                      std::function<std::vector<float>()> make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int64_t samples() const { return frames_; }  // sample frames per channel
  float length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }
  const std::vector<float>& data() const;

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

  std::string name_;
  mutable std::vector<float> data_;
  mutable std::function<std::vector<float>()> make_;  // set until the samples are made
  int channels_ = 1;
  int frequency_ = 44100;
  int64_t frames_ = 0;
};

}  // namespace Platform
