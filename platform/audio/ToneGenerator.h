#pragma once
// Makes simple sound clips from a description, for content that has no recorded sounds: a sine, square or noise
// tone whose pitch slides from one frequency to another, with a short linear fade in and out so it does not click.
// The same description (noise seed included) always gives the same samples, made when the clip is first read.
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {

enum class Waveform { Sine, Square, Noise };

struct Tone {
  Waveform waveform = Waveform::Sine;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float seconds = 0.2f;
  float volume = 0.5f;    // peak amplitude, clamped to [0, 1]
  float fadeIn = 0.005f;  // seconds
  float fadeOut = 0.03f;  // seconds
  int sampleRate = 22050;
  uint32_t seed = 1;
};

class ToneGenerator {
 public:
  static AudioClipRef Make(const std::string& name, const Tone& tone);
};

}  // namespace Platform
