/*
 * Keeps a list of voices and adds them into a stereo buffer, stepping each through its mono clip.
 * Play hands out an id; the setters look it up and do nothing when the voice is gone, so callers
 * may hold ids of voices that ended during Mix. Positions count clip samples and move on only in
 * Mix.
 */
#include "platform/backend/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

AudioMixer::VoiceId AudioMixer::Play(SharedPcmClip clip, float volume, bool loop, double startSeconds) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
  // An offset in clip samples: 0.5 s at 22050 Hz is sample 11025.
  double start = std::max(0.0, startSeconds) * clip->sampleRate;
  auto size = static_cast<double>(clip->samples.size());
  if (start >= size && !loop) return 0;
  Voice v;
  v.position = loop ? std::fmod(start, size) : start;
  v.id = nextId_++;
  // When the counter wraps it skips 0, which stands for no voice.
  if (nextId_ == 0) nextId_ = 1;
  v.clip = std::move(clip);
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.loop = loop;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioMixer::Stop(VoiceId id) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; }),
                voices_.end());
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  if (Voice* v = Find(id)) v->loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId id) const { return Find(id) != nullptr; }

double AudioMixer::PositionSeconds(VoiceId id) const {
  const Voice* v = Find(id);
  // Play refuses null clips and rates of 0 or less, so this division holds for every voice.
  return v ? v->position / v->clip->sampleRate : 0.0;
}

void AudioMixer::Mix(float* out, int frameCount) {
  std::fill(out, out + static_cast<size_t>(frameCount) * 2, 0.0f);
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const std::vector<float>& s = v.clip->samples;
    const double size = static_cast<double>(s.size());
    // Clip samples per output frame: a 24000 Hz clip at 48000 Hz output steps by 0.5.
    const double step = static_cast<double>(v.clip->sampleRate) / outputRate_;
    for (int f = 0; f < frameCount; ++f) {
      // Tested before reading, since the step before may have ended at or past the last sample.
      if (v.position >= size) {
        if (!v.loop) break;
        v.position = std::fmod(v.position, size);
      }
      auto i = static_cast<size_t>(v.position);
      double frac = v.position - static_cast<double>(i);
      // The neighbour to blend with: a loop joins its last sample to its first, a one-shot holds
      // its last.
      size_t j = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
      float sample = static_cast<float>(s[i] + (s[j] - s[i]) * frac) * v.volume;
      out[f * 2] += sample;
      out[f * 2 + 1] += sample;
      v.position += step;
    }
  }
  // Clamped only after all voices are summed: two samples of 0.8 make 1.6, which becomes 1.
  for (size_t i = 0; i < static_cast<size_t>(frameCount) * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); }),
                voices_.end());
}

}  // namespace Platform::Sdl
