#pragma once
// Plays an AudioMixer through SDL2's audio callback (48 kHz stereo float). The callback runs on SDL's audio thread;
// every call here takes the device lock, so the game's calls and the mixing never overlap. When no audio device
// opens (no sound server, a test machine) the run stays silent: the calls still work and AdvanceSilently() moves the
// voices on by the frame's time, so clips still end when they would have.
#include "platform/backend/sdl/AudioMixer.h"

namespace Platform::Sdl {

class SdlAudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool available() const { return device_ != 0; }

  AudioMixer::VoiceId Play(SharedPcmClip clip, float volume, bool loop, double startSeconds = 0.0);
  void Stop(AudioMixer::VoiceId id);
  void SetPaused(AudioMixer::VoiceId id, bool paused);
  void SetVolume(AudioMixer::VoiceId id, float volume);
  void SetLoop(AudioMixer::VoiceId id, bool loop);
  bool IsPlaying(AudioMixer::VoiceId id);
  void StopAll();
  // Without a device: mixes the given time into nothing. With one: does nothing.
  void AdvanceSilently(double seconds);

 private:
  class Guard;
  static void Callback(void* self, unsigned char* stream, int bytes);

  AudioMixer mixer_;
  unsigned device_ = 0;
  bool subsystemStarted_ = false;
  double silentBacklog_ = 0.0;
};

}  // namespace Platform::Sdl
