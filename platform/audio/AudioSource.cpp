/*
 * Holds one source's playback state: Play resets the position and reports to the current
 * AudioDevice, whose frame-end pass then calls Advance until the clip runs out or is stopped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
// Shared by all sources and raised before use, so the first Play gets 1 and 0 means never played.
uint64_t nextPlayId = 0;
}

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip != clip_) Stop();
  clip_ = std::move(clip);
}

// std::clamp would let NaN through, so non-finite volumes become silence.
void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::Play() {
  if (!clip_) return;
  if (!isActiveAndEnabled() || IsDestroying()) {
    Log::Warning("AudioSource on '" + gameObject()->name() + "': cannot play while disabled or inactive");
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0.0;
  startFrame_ = Time::frameCount();
  playId_ = ++nextPlayId;
  if (AudioDevice* device = AudioDevice::Current()) device->NotePlay(this);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

int64_t AudioSource::timeSamples() const {
  if (!clip_) return 0;
  // length() is rounded to float and may exceed the exact length, so the cap keeps the offset
  // within the clip.
  return std::min(clip_->samples(), static_cast<int64_t>(time_ * clip_->frequency()));
}

void AudioSource::Advance(double seconds, int64_t frame) {
  if (!isPlaying() || frame == startFrame_) return;
  const double length = clip_ ? clip_->length() : 0.0;
  time_ += seconds;
  if (time_ < length) return;
  if (loop_ && length > 0.0) {
    // Keeps the overshoot: 1.25 s into a 0.5 s loop goes on at 0.25 s.
    time_ = std::fmod(time_, length);
    return;
  }
  Stop();
}

}  // namespace Platform
