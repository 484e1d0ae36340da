#pragma once
// Plays what the engine's audio device says is playing. Once per frame it compares the device's voices (most
// important first, at most kMaxVoices of them) with the mixer's: a new voice, or a source that restarted (a new
// play id), starts at the device's position in the clip; a voice the device no longer lists (stopped, paused, run
// out, its source gone) stops; volume and loop follow the source. Clips are converted to the mixer's mono form once
// and kept while the clip lives. A different device (another engine) stops everything first.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/backend/sdl/SdlAudioOutput.h"

namespace Platform {
class AudioClip;
class AudioDevice;
}  // namespace Platform

namespace Platform::Sdl {

class AudioSync {
 public:
  static constexpr size_t kMaxVoices = 32;

  void Sync(const AudioDevice* device, SdlAudioOutput& output);
  size_t playing() const { return playing_.size(); }
  static SharedPcmClip ToPcm(const AudioClip& clip);

 private:
  struct Playing {
    AudioMixer::VoiceId voice = 0;
    float volume = 1.0f;
    bool loop = false;
  };
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    SharedPcmClip pcm;
  };
  SharedPcmClip PcmOf(const std::shared_ptr<const AudioClip>& clip);

  const AudioDevice* device_ = nullptr;
  std::map<std::pair<uint64_t, uint64_t>, Playing> playing_;  // by (source, play id)
  std::unordered_map<const AudioClip*, Converted> clips_;
};

}  // namespace Platform::Sdl
