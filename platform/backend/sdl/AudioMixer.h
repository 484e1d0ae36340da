#pragma once
// A generic software mixer: voices that each play one clip at a volume, looping or once, and can be paused, resumed
// or stopped. Mix() adds every playing voice into interleaved stereo float frames at the output rate (clips at other
// rates are resampled linearly) and clamps the sum to -1..1. A voice that reaches the end of a clip without looping
// stops by itself. Not thread-safe on its own: the audio output serialises Mix() with the game's calls.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/PcmClip.h"

namespace Platform::Sdl {

class AudioMixer {
 public:
  using VoiceId = uint32_t;  // 0 is never a voice

  explicit AudioMixer(int outputRate = 48000) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

  // Starts the clip at startSeconds into it (wrapped for a loop; past the end of a one-shot: no voice); an empty
  // clip gives no voice (0).
  VoiceId Play(SharedPcmClip clip, float volume, bool loop, double startSeconds = 0.0);
  void Stop(VoiceId id);
  void StopAll() { voices_.clear(); }
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);  // clamped to 0..1
  void SetLoop(VoiceId id, bool loop);
  bool IsPlaying(VoiceId id) const;  // false once stopped or finished; true while paused
  double PositionSeconds(VoiceId id) const;
  size_t voiceCount() const { return voices_.size(); }
  int outputRate() const { return outputRate_; }

  void Mix(float* stereoFrames, int frameCount);

 private:
  struct Voice {
    VoiceId id = 0;
    SharedPcmClip clip;
    double position = 0.0;  // in clip samples
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;

  int outputRate_;
  VoiceId nextId_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace Platform::Sdl
