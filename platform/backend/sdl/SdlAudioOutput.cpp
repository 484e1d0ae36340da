/*
 * Feeds SDL's audio callback from one mixer and takes control calls from the game. The constructor
 * opens a 48 kHz stereo float device. From then on Callback() pulls frames from the mixer on SDL's
 * thread, while the public calls change its voices under a Guard. If the device does not open,
 * device_ stays 0, the Guards do nothing and AdvanceSilently() drives the mixer instead.
 */
#include "platform/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <vector>

#include "platform/engine/Log.h"

namespace Platform::Sdl {

class SdlAudioOutput::Guard {
 public:
  // Holds SDL's device lock for one scope. With no device there is no callback to keep out, so 0
  // skips the lock.
  explicit Guard(unsigned device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Guard() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }

 private:
  unsigned device_;
};

SdlAudioOutput::SdlAudioOutput() : mixer_(48000) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No audio (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The last argument allows no changes to the format, so SDL converts if the hardware differs and
  // Callback() can rely on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Info(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing the device ends the callback before mixer_ is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // A stereo float frame is 8 bytes, so an 8192-byte stream asks for 1024 frames.
  output->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

AudioMixer::VoiceId SdlAudioOutput::Play(SharedPcmClip clip, float volume, bool loop, double startSeconds) {
  Guard g(device_);
  return mixer_.Play(std::move(clip), volume, loop, startSeconds);
}

void SdlAudioOutput::Stop(AudioMixer::VoiceId id) {
  Guard g(device_);
  mixer_.Stop(id);
}

void SdlAudioOutput::SetPaused(AudioMixer::VoiceId id, bool paused) {
  Guard g(device_);
  mixer_.SetPaused(id, paused);
}

void SdlAudioOutput::SetVolume(AudioMixer::VoiceId id, float volume) {
  Guard g(device_);
  mixer_.SetVolume(id, volume);
}

void SdlAudioOutput::SetLoop(AudioMixer::VoiceId id, bool loop) {
  Guard g(device_);
  mixer_.SetLoop(id, loop);
}

bool SdlAudioOutput::IsPlaying(AudioMixer::VoiceId id) {
  Guard g(device_);
  return mixer_.IsPlaying(id);
}

void SdlAudioOutput::StopAll() {
  Guard g(device_);
  mixer_.StopAll();
}

void SdlAudioOutput::AdvanceSilently(double seconds) {
  if (device_ || seconds <= 0.0 || mixer_.voiceCount() == 0) return;
  // Carries the fraction of a frame over to the next call. At 48000 frames a second, 1/144 s is
  // 333.33 frames: 333 are mixed and 0.33 waits.
  silentBacklog_ += seconds * mixer_.outputRate();
  auto frames = static_cast<int>(silentBacklog_);
  if (frames <= 0) return;
  silentBacklog_ -= frames;
  static thread_local std::vector<float> scratch;
  scratch.resize(static_cast<size_t>(frames) * 2);
  mixer_.Mix(scratch.data(), frames);
}

}  // namespace Platform::Sdl
