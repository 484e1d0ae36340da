/*
 * Brings the output's voices in line with the device's on each Sync. Voices are matched by source
 * and play id, so a restart shows as one key vanishing and another appearing. playing_ remembers
 * what was last sent, so volume and loop calls go out only on a change.
 */
#include "platform/backend/sdl/AudioSync.h"

#include <set>

#include "platform/audio/AudioDevice.h"

namespace Platform::Sdl {

SharedPcmClip AudioSync::ToPcm(const AudioClip& clip) {
  auto pcm = std::make_shared<PcmClip>();
  pcm->sampleRate = clip.frequency();
  // For a clip made on use, this read may be what makes the samples.
  const std::vector<float>& data = clip.data();
  int channels = clip.channels() > 0 ? clip.channels() : 1;
  pcm->samples.resize(static_cast<size_t>(clip.samples()));
  for (size_t f = 0; f < pcm->samples.size(); ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += data[f * channels + c];
    // Averaged rather than summed, so the result stays in range: 0.6 and 0.2 give 0.4.
    pcm->samples[f] = sum / static_cast<float>(channels);
  }
  return pcm;
}

SharedPcmClip AudioSync::PcmOf(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  auto it = clips_.find(clip.get());
  // A new clip can get the address of a freed one; the weak pointer tells them apart, so stale
  // samples are not reused.
  if (it != clips_.end() && it->second.clip.lock() == clip) return it->second.pcm;
  // Drop conversions of clips that are gone before adding one.
  std::erase_if(clips_, [](const auto& entry) { return entry.second.clip.expired(); });
  SharedPcmClip pcm = ToPcm(*clip);
  clips_[clip.get()] = {clip, pcm};
  return pcm;
}

void AudioSync::Sync(const AudioDevice* device, SdlAudioOutput& output) {
  if (device != device_) {
    output.StopAll();
    playing_.clear();
    device_ = device;
  }
  if (!device) return;
  std::vector<AudioDevice::Voice> voices = device->Voices();
  // The list is sorted by importance, so the cut drops the least important voices. One that gets
  // back in later starts at its current offset.
  if (voices.size() > kMaxVoices) voices.resize(kMaxVoices);

  std::set<std::pair<uint64_t, uint64_t>> listed;
  for (const AudioDevice::Voice& v : voices) {
    auto key = std::make_pair(v.source, v.playId);
    listed.insert(key);
    auto it = playing_.find(key);
    if (it == playing_.end()) {
      SharedPcmClip pcm = PcmOf(v.clip);
      double start = pcm ? static_cast<double>(v.sampleOffset) / v.clip->frequency() : 0.0;
      // Stored whatever Play returns, so a failed start is not tried again every frame.
      playing_[key] = {output.Play(pcm, v.volume, v.loop, start), v.volume, v.loop};
      continue;
    }
    if (it->second.volume != v.volume) output.SetVolume(it->second.voice, v.volume);
    if (it->second.loop != v.loop) output.SetLoop(it->second.voice, v.loop);
    it->second.volume = v.volume;
    it->second.loop = v.loop;
  }
  for (auto it = playing_.begin(); it != playing_.end();) {
    if (listed.count(it->first)) {
      ++it;
      continue;
    }
    output.Stop(it->second.voice);
    it = playing_.erase(it);
  }
}

}  // namespace Platform::Sdl
