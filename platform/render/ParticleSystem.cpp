/*
 * Runs a particle effect's clock: Play and Stop switch it, Update advances it by game time, and
 * the constructor and destructor keep RenderWorld's list in step.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderWorld.h"

namespace Platform {

ParticleSystem::ParticleSystem() { RenderWorld::Enter(this); }
ParticleSystem::~ParticleSystem() { RenderWorld::Leave(this); }

template <class F>
void ParticleSystem::ForChildren(F&& f) {
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p != this) f(p);
}

void ParticleSystem::Play(bool withChildren) {
  if (!playing_) time_ = 0.0f;
  playing_ = true;
  // Passes false because the search already covers the whole subtree; true would make each child
  // walk its own again.
  if (withChildren) ForChildren([](ParticleSystem* p) { p->Play(false); });
}

void ParticleSystem::Stop(bool withChildren) {
  playing_ = false;
  if (withChildren) ForChildren([](ParticleSystem* p) { p->Stop(false); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() { playing_ = false; }

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // With duration 5 and lifetime 1, a non-looping effect ends once time reaches 6.
  if (!loop_ && time_ >= duration_ + startLifetime_) playing_ = false;
}

}  // namespace Platform
