/*
 * Keeps handles to the sources that were played, steps them at the end of each frame and lists the
 * playing ones for a mixer. NotePlay adds a source, OnFrameEnd advances and then prunes, and
 * Voices returns a sorted snapshot.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

AudioDevice* AudioDevice::Current() {
  Engine* engine = Engine::currentOrNull();
  return engine == nullptr ? nullptr : &engine->GetSystem<AudioDevice>();
}

void AudioDevice::NotePlay(AudioSource* source) {
  Handle<AudioSource> handle(source);
  // A source restarted before it was pruned is still listed; a second entry would advance it twice
  // per frame.
  if (std::find(sources_.begin(), sources_.end(), handle) == sources_.end()) sources_.push_back(handle);
  plays_.push_back(
      {source->gameObject()->name(), source->clip()->name(), source->volume(), source->loop(), Time::frameCount()});
}

void AudioDevice::OnFrameEnd() {
  const double seconds = Time::unscaledDeltaTime();
  const int64_t frame = Time::frameCount();
  for (const Handle<AudioSource>& h : sources_)
    if (AudioSource* s = h.get()) s->Advance(seconds, frame);
  // Paused sources stay, since UnPause does not register them again; stopped ones come back
  // through NotePlay.
  std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h || (!h->isPlaying() && !h->isPaused()); });
}

std::vector<AudioDevice::Voice> AudioDevice::Voices() const {
  std::vector<Voice> voices;
  for (const Handle<AudioSource>& h : sources_) {
    const AudioSource* s = h.get();
    if (s == nullptr || !s->isPlaying()) continue;
    voices.push_back({h.Key(), s->playId(), s->clip(), s->timeSamples(), s->volume(), s->loop(), s->priority()});
  }
  std::stable_sort(voices.begin(), voices.end(), [](const Voice& a, const Voice& b) {
    // Play ids grow with each Play, so at equal priority id 9 sorts before id 4.
    return a.priority != b.priority ? a.priority < b.priority : a.playId > b.playId;
  });
  return voices;
}

}  // namespace Platform
