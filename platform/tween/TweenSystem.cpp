/*
 * Owns tweens by id and steps the top-level ones once a frame. Add puts a tween both in tweens_,
 * which owns it, and in running_, which holds raw pointers in creation order. Ending a tween only
 * sets its killed_ flag, which Find treats as absent; Sweep frees it after the stepping loop.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
uint64_t nextTweenId = 0;  // never reused, so a handle cannot reach a later tween, even of another engine
}

Tween* FindLiveTween(uint64_t id) {
  // Ids are incremented before use, so 0 is never given out and marks an empty handle.
  if (id == 0) return nullptr;
  Engine* engine = Engine::currentOrNull();
  TweenSystem* system = engine == nullptr ? nullptr : engine->FindSystem<TweenSystem>();
  return system == nullptr ? nullptr : system->Find(id);
}

TweenSystem* TweenSystem::Current() {
  Engine* engine = Engine::currentOrNull();
  return engine == nullptr ? nullptr : &engine->GetSystem<TweenSystem>();
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
  const TimeState& clock = Time::state();
  Tween* raw = tween.get();
  raw->id_ = ++nextTweenId;
  raw->createdScaled_ = clock.time;
  raw->createdUnscaled_ = clock.unscaledTime;
  tweens_.emplace(raw->id_, std::move(tween));
  running_.push_back(raw);
  return TweenHandle(raw->id_);
}

Tween* TweenSystem::Find(uint64_t id) const {
  auto it = tweens_.find(id);
  return it == tweens_.end() || it->second->killed_ ? nullptr : it->second.get();
}

void TweenSystem::OnTweens() {
  // The count is fixed first and the loop uses indexes because a callback may call Add, which can
  // reallocate running_. With 3 tweens at the start, a fourth added meanwhile waits for the next
  // frame.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = running_[i];
    if (!tween->killed_ && !tween->nested_) tween->Update();
  }
  Sweep();
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
  if (target == nullptr) return 0;
  std::vector<uint64_t> ids;
  for (Tween* tween : running_)
    if (!tween->killed_ && !tween->nested_ && tween->hasTarget_ && tween->target_.get() == target)
      ids.push_back(tween->id_);
  int killed = 0;
  // Completing runs callbacks, which may kill or make tweens: look each one up again.
  for (uint64_t id : ids) {
    // A tween that an earlier completion callback already killed is skipped here and not counted.
    Tween* tween = Find(id);
    if (tween == nullptr) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::activeCount() const {
  int n = 0;
  for (const Tween* tween : running_)
    if (!tween->killed_ && !tween->nested_) ++n;
  return n;
}

void TweenSystem::Sweep() {
  // running_ must be cleaned first, since its test reads tweens that the next line frees. Nested
  // tweens leave running_ but stay owned by tweens_.
  std::erase_if(running_, [](const Tween* t) { return t->killed_ || t->nested_; });
  std::erase_if(tweens_, [](const auto& entry) { return entry.second->killed_; });
}

}  // namespace Platform
