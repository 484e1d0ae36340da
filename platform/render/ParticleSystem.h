#pragma once
// A particle effect as data: how it emits (rate, lifetime, speed, size, start colour) and whether it plays. The
// window backend draws its particles as sprites from these values and `time`; headless runs only keep the state.
// Play starts it (from time 0 unless it already plays); Stop ends it at once. With playOnAwake it plays whenever it
// becomes enabled and active, and it stops when it is disabled or deactivated. A non-looping system stops by itself
// once its duration and the lifetime of its last particles have passed (game time). withChildren also plays or stops
// every particle system below this object.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace Platform {

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  float time() const { return time_; }

  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  float startSize() const { return startSize_; }
  void SetStartSize(float s) { startSize_ = s; }
  float startSpeed() const { return startSpeed_; }
  void SetStartSpeed(float s) { startSpeed_ = s; }
  float startLifetime() const { return startLifetime_; }
  void SetStartLifetime(float s) { startLifetime_ = s; }
  float emissionRate() const { return emissionRate_; }  // particles per second
  void SetEmissionRate(float r) { emissionRate_ = r; }
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class F>
  void ForChildren(F&& f);

  bool playing_ = false;
  float time_ = 0.0f;
  Color startColor_ = Color::white();
  float startSize_ = 0.2f;
  float startSpeed_ = 1.0f;
  float startLifetime_ = 1.0f;
  float emissionRate_ = 10.0f;
  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
};

}  // namespace Platform
