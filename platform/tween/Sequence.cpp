/*
 * Plays tweens and callbacks placed on one time axis as a single tween. While building, Adopt
 * claims a tween and Place stores the item and stretches duration_. While running, Tween::GoTo
 * calls Render with a position inside the current pass, and Render walks items_, handing tweens to
 * RenderTween and firing callbacks whose time the step crosses. A nested tween keeps its progress
 * in its own lastLocal_ and completeFired_, which RenderTween and OnPassStart update.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {

Sequence::Sequence() : Tween(0.0f) {}

SequenceHandle Sequence::Create() {
  TweenSystem* system = TweenSystem::Current();
  if (system == nullptr) {
    Log::Error("Sequence::Create: no engine is running");
    return {};
  }
  return SequenceHandle(system->Add(std::unique_ptr<Tween>(new Sequence())).id());
}

// One shared object for calls that have no real sequence. Accepting tests inert_ first, so
// building calls on it log nothing and return empty handles.
Sequence* Sequence::Inert() {
  static Sequence sink;
  sink.inert_ = true;
  return &sink;
}

// ---------------------------------------------------------------- building

bool Sequence::Accepting(const char* what) const {
  if (inert_) return false;
  if (!started_ && !nested_) return true;
  Log::Warning(std::string("Sequence::") + what + ": the sequence has already started or sits in another sequence");
  return false;
}

// Returns null when the tween is refused. The callers then leave the timeline as it was but still
// return this sequence, so a chain of calls can go on.
Tween* Sequence::Adopt(TweenHandle handle, const char* what) {
  if (!Accepting(what)) return nullptr;
  Tween* tween = handle.get();
  if (tween == nullptr) {
    Log::Warning(std::string("Sequence::") + what + ": the tween has already ended");
    return nullptr;
  }
  if (tween == this || tween->nested_ || tween->started_) {
    Log::Warning(std::string("Sequence::") + what + ": the tween already runs or sits in a sequence");
    return nullptr;
  }
  // An endless tween has an infinite FullDuration, which would push duration_ to infinity and
  // leave no usable end for the next Append.
  if (tween->loops_ < 0) {
    Log::Warning(std::string("Sequence::") + what + ": an endless loop inside a sequence plays one pass");
    tween->loops_ = 1;
  }
  tween->nested_ = true;
  return tween;
}

void Sequence::Place(Item item) {
  duration_ = std::max(duration_, item.at + item.length);
  items_.push_back(std::move(item));
}

SequenceHandle Sequence::Append(TweenHandle handle) {
  Tween* tween = Adopt(handle, "Append");
  if (tween == nullptr) return inert_ ? SequenceHandle() : SelfSequence();
  // Saved before Place moves duration_. With the end at 1.5, a 0.5 s tween with a delay of 0.1
  // gets at 1.5 and length 0.6, the end becomes 2.1, and a Join after it starts at 1.5.
  lastStart_ = duration_;
  Place({duration_, tween->delay_ + tween->FullDuration(), tween, {}});
  return SelfSequence();
}

SequenceHandle Sequence::Join(TweenHandle handle) {
  Tween* tween = Adopt(handle, "Join");
  if (tween == nullptr) return inert_ ? SequenceHandle() : SelfSequence();
  Place({lastStart_, tween->delay_ + tween->FullDuration(), tween, {}});
  return SelfSequence();
}

SequenceHandle Sequence::Insert(float atPosition, TweenHandle handle) {
  Tween* tween = Adopt(handle, "Insert");
  if (tween == nullptr) return inert_ ? SequenceHandle() : SelfSequence();
  // A negative time counts as 0. A Join that follows starts beside the inserted item, not at the
  // end of the timeline.
  lastStart_ = std::max(0.0f, atPosition);
  Place({lastStart_, tween->delay_ + tween->FullDuration(), tween, {}});
  return SelfSequence();
}

SequenceHandle Sequence::AppendInterval(float seconds) {
  if (!Accepting("AppendInterval")) return inert_ ? SequenceHandle() : SelfSequence();
  lastStart_ = duration_;
  // A pause needs no item: a longer duration_ is enough to move the next Append.
  duration_ += std::max(0.0f, seconds);
  return SelfSequence();
}

SequenceHandle Sequence::AppendCallback(std::function<void()> callback) {
  if (!Accepting("AppendCallback")) return inert_ ? SequenceHandle() : SelfSequence();
  lastStart_ = duration_;
  Place({duration_, 0.0, nullptr, std::move(callback)});
  return SelfSequence();
}

SequenceHandle Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  if (!Accepting("InsertCallback")) return inert_ ? SequenceHandle() : SelfSequence();
  lastStart_ = std::max(0.0f, atPosition);
  Place({lastStart_, 0.0, nullptr, std::move(callback)});
  return SelfSequence();
}

// ---------------------------------------------------------------- running

void Sequence::Render(double position, bool forward) {
  // The step covers the times after previous up to position, so going from 1.4 to 1.6 fires a
  // callback placed at 1.5. The initial -1 lets one placed at 0 fire on the first step.
  const double previous = lastPosition_;
  lastPosition_ = position;
  // The list is fixed once the sequence has started, so indices stay valid while callbacks run.
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.tween != nullptr)
      RenderTween(*item.tween, item.at, position, forward);
    else if (forward && previous < item.at && item.at <= position + kTimeEpsilon)
      Call(item.callback);
    if (killed_) return;  // a callback ended the sequence
  }
}

// Stands in for Tween::Update on a nested tween, so starting it and calling onUpdate_ and
// onComplete_ happen here. With at 1.5, a delay of 0.1 and position 1.9, local is 0.3.
void Sequence::RenderTween(Tween& tween, double at, double position, bool forward) {
  if (tween.lost_ || tween.killed_) return;
  double local = position - at - tween.delay_;
  if (!tween.started_) {
    // A tween that has not started waits for its delay to pass, and does not start on a yoyo's way
    // back.
    if (!forward || local < -kTimeEpsilon) return;
    if (!tween.Begin()) return;
  }
  const double full = tween.FullDuration();
  local = std::clamp(local, 0.0, full);
  // Rounding in the sums above can leave local a hair short of the end, which would hold back
  // onComplete_.
  if (full - local < kTimeEpsilon) local = full;
  // Once a tween rests at its start or end, later steps neither write its value again nor call
  // onUpdate_.
  if (local == tween.lastLocal_) return;
  tween.lastLocal_ = local;
  tween.GoTo(local);
  if (tween.lost_) return;
  Call(tween.onUpdate_);
  if (local < full) {
    // Leaving the end re-arms onComplete_, so it can fire again when a later pass returns there.
    tween.completeFired_ = false;
    return;
  }
  if (tween.completeFired_) return;
  tween.completeFired_ = true;
  Call(tween.onComplete_);
}

void Sequence::OnPassStart(bool forward, bool restart) {
  if (forward) lastPosition_ = -1.0;
  if (!restart) return;
  // Rewind what already ran, last first, so values shared by several items end on the earliest start value.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Tween* tween = it->tween;
    if (tween == nullptr || !tween->started_ || tween->lost_) continue;
    tween->GoTo(0.0);
    // GoTo does not touch lastLocal_. A stale value equal to the next local would make RenderTween
    // skip the tween.
    tween->lastLocal_ = 0.0;
    tween->completeFired_ = false;
  }
}

// Nested tweens refuse Kill on their own, so the flag is passed down here. The call is virtual and
// therefore reaches through sequences inside sequences.
void Sequence::MarkKilled() {
  Tween::MarkKilled();
  for (const Item& item : items_)
    if (item.tween != nullptr) item.tween->MarkKilled();
}

}  // namespace Platform
