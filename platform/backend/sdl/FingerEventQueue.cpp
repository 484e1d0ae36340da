/*
 * Tracks which sources are down in held_, with their finger id and last position, and logs what
 * happens to them in events_ until Take hands the log over. Press adds a source; Release and
 * Cancel remove it, which frees its id.
 */
#include "platform/backend/sdl/FingerEventQueue.h"

#include <algorithm>

namespace Platform::Sdl {

// The pointer goes stale as soon as held_ gains or loses an entry.
FingerEventQueue::Held* FingerEventQueue::Find(uint64_t source) {
  for (Held& h : held_)
    if (h.source == source) return &h;
  return nullptr;
}

bool FingerEventQueue::IsDown(uint64_t source) const {
  return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.source == source; });
}

// Starts at 1 because 0 belongs to the mouse; with ids 0, 1 and 3 held it returns 2.
int FingerEventQueue::FreeId() const {
  for (int id = 1;; ++id)
    if (std::none_of(held_.begin(), held_.end(), [&](const Held& h) { return h.id == id; })) return id;
}

void FingerEventQueue::Press(uint64_t source, Vector2 position) {
  if (Find(source)) {
    Move(source, position);
    return;
  }
  int id = source == kMouseSource ? 0 : FreeId();
  held_.push_back({source, id, position});
  events_.push_back({FingerEventKind::Press, id, position});
}

void FingerEventQueue::Move(uint64_t source, Vector2 position) {
  Held* h = Find(source);
  // A move to an equal position logs nothing.
  if (!h || h->position == position) return;
  h->position = position;
  events_.push_back({FingerEventKind::Move, h->id, position});
}

void FingerEventQueue::Release(uint64_t source, Vector2 position) {
  Held* h = Find(source);
  if (!h) return;
  // Logged before the erase, which would invalidate h.
  events_.push_back({FingerEventKind::Release, h->id, position});
  std::erase_if(held_, [&](const Held& x) { return x.source == source; });
}

void FingerEventQueue::Cancel(uint64_t source) {
  Held* h = Find(source);
  if (!h) return;
  // A cancel brings no position, so the last known one is reported.
  events_.push_back({FingerEventKind::Cancel, h->id, h->position});
  std::erase_if(held_, [&](const Held& x) { return x.source == source; });
}

void FingerEventQueue::CancelAll() {
  for (const Held& h : held_) events_.push_back({FingerEventKind::Cancel, h.id, h.position});
  held_.clear();
}

// Empties the log but leaves held_ alone, so a finger held across frames keeps its id.
std::vector<FingerEvent> FingerEventQueue::Take() {
  std::vector<FingerEvent> out;
  out.swap(events_);
  return out;
}

}  // namespace Platform::Sdl
