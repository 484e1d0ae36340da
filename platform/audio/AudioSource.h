#pragma once
// A sound player on a scene object: one clip at a time, with a volume (0..1), a loop flag and a priority (0 most
// important .. 256 least; 128 by default) that a mixer with too few voices goes by. It never starts by itself.
//
// - Play() starts the clip from its beginning (also when it already plays or is paused). Without a clip, or while
//   the source is disabled or its object inactive, Play does nothing (the latter is logged).
// - Pause() holds the position, UnPause() goes on from it; Stop() ends the sound and rewinds. Setting a different
//   clip stops the one playing.
// - isPlaying() is true from Play until Stop or Pause, or until a non-looping clip has run out. Time runs on real
//   time with the frames (the time scale does not slow sounds); the frame Play is called in does not count, so a
//   0.5 s clip played in one frame has stopped 30 frames of 1/60 s later. Looping clips wrap round.
// - Disabling the source, deactivating or destroying its object stops it.
// The audio device (AudioDevice) advances sources at the end of each frame and keeps what a mixer needs.
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace Platform {

class AudioSource : public Behaviour {
 public:
  void SetClip(AudioClipRef clip);
  const AudioClipRef& clip() const { return clip_; }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  int priority() const { return priority_; }
  void SetPriority(int priority);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }

  float time() const { return static_cast<float>(time_); }  // seconds into the clip
  int64_t timeSamples() const;                              // sample frames into the clip
  uint64_t playId() const { return playId_; }               // changes with every Play, so a mixer can tell a restart

  // The device's per-frame step: `seconds` of real time pass (none in the frame Play was called in).
  void Advance(double seconds, int64_t frame);

  void OnDisable() override { Stop(); }

 private:
  AudioClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  int priority_ = 128;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  int64_t startFrame_ = -1;
  uint64_t playId_ = 0;
};

}  // namespace Platform
