#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace Platform::physics_detail {

namespace {

// Every awake behaviour of the collider's object and of its body's object, taken before any of them runs.
std::vector<Handle<Behaviour>> ReceiversOf(Collider* collider, Rigidbody* body) {
  std::vector<Handle<Behaviour>> out;
  GameObject* own = collider->gameObject();
  for (Behaviour* b : own->GetComponents<Behaviour>()) out.emplace_back(b);
  if (body != nullptr && body->gameObject() != own)
    for (Behaviour* b : body->gameObject()->GetComponents<Behaviour>()) out.emplace_back(b);
  return out;
}

void Notify(Collider* collider, Rigidbody* body, const std::function<void(Behaviour*)>& call) {
  for (auto& h : ReceiversOf(collider, body)) {
    Behaviour* b = h.get();
    if (b != nullptr && b->awoken()) call(b);
  }
}

std::vector<ContactPoint> AsSeenBy(const std::vector<ContactPoint>& lowView, bool low, Collider* self,
                                   Collider* other) {
  std::vector<ContactPoint> out = lowView;
  for (auto& c : out) {
    if (!low) c.normal = -c.normal;
    c.thisCollider = self;
    c.otherCollider = other;
  }
  return out;
}

// The low half of a key is the higher collider id, shared by every pair of a busy collider: mixed, so those pairs
// do not pile up in one run of slots.
size_t SlotOf(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask; }


}  // namespace

void ContactTracker::BeginStep() {
  current_.clear();
  std::fill(index_.begin(), index_.end(), 0u);
}

void ContactTracker::Reindex(size_t slots) {
  index_.assign(slots, 0u);
  const size_t mask = index_.size() - 1;
  for (size_t i = 0; i < current_.size(); ++i) {
    size_t slot = SlotOf(current_[i].key, mask);
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = static_cast<uint32_t>(i + 1);
  }
}

ContactTracker::Keyed& ContactTracker::Find(uint64_t key, bool& added) {
  if ((current_.size() + 1) * 2 > index_.size()) Reindex(std::max<size_t>(64, index_.size() * 2));
  const size_t mask = index_.size() - 1;
  size_t slot = SlotOf(key, mask);
  for (; index_[slot] != 0; slot = (slot + 1) & mask) {
    Keyed& k = current_[index_[slot] - 1];
    if (k.key != key) continue;
    added = false;
    return k;
  }
  current_.push_back({key, {}});
  if (!spare_.empty()) {
    current_.back().pair.contacts = std::move(spare_.back());
    spare_.pop_back();
  }
  index_[slot] = static_cast<uint32_t>(current_.size());
  added = true;
  return current_.back();
}

ContactTracker::Pair& ContactTracker::Touch(const Side& a, const Side& b, bool trigger) {
  const bool aLow = a.id < b.id;
  bool added = false;
  Pair& pair = Find(aLow ? KeyOf(a.id, b.id) : KeyOf(b.id, a.id), added).pair;
  if (added) {
    pair.low = aLow ? a : b;
    pair.high = aLow ? b : a;
    pair.trigger = trigger;
  }
  return pair;
}

// Both lists sorted by key: one walk finds the pairs that ended (or changed kind) and the ones that began.
void ContactTracker::Dispatch() {
  std::sort(current_.begin(), current_.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    const bool takeOld = j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key);
    const bool takeNew = i == previous_.size() || (j < current_.size() && current_[j].key < previous_[i].key);
    if (takeOld) {
      exits.push_back(previous_[i++].pair);
      continue;
    }
    if (takeNew) {
      enters.push_back(current_[j++].pair);
      continue;
    }
    if (previous_[i].pair.trigger != current_[j].pair.trigger) {
      exits.push_back(previous_[i].pair);
      enters.push_back(current_[j].pair);
    }
    ++i;
    ++j;
  }
  std::swap(previous_, current_);
  // The pairs of the step before go; their contact lists, emptied below a step ago, come back for the next step's
  // pairs.
  for (Keyed& k : current_) spare_.push_back(std::move(k.pair.contacts));
  current_.clear();
  std::fill(index_.begin(), index_.end(), 0u);
  for (Keyed& k : previous_) k.pair.contacts.clear();
  for (const Pair& p : exits) Raise(p, false);
  for (const Pair& p : enters) Raise(p, true);
}

void ContactTracker::EndContactsOf(uint32_t colliderId) {
  const auto involved = [colliderId](const Keyed& k) {
    return k.pair.low.id == colliderId || k.pair.high.id == colliderId;
  };
  std::vector<Pair> ended;
  for (const Keyed& k : previous_)
    if (involved(k)) ended.push_back(k.pair);
  std::erase_if(previous_, involved);
  if (std::any_of(current_.begin(), current_.end(), involved)) {
    std::erase_if(current_, involved);
    Reindex(index_.size());
  }
  for (const Pair& p : ended) Raise(p, false);
}

// Each side hears about the other; handles are resolved again before the second side, since the first side's
// handlers may have changed anything.
void ContactTracker::Raise(const Pair& pair, bool enter) {
  for (int side = 0; side < 2; ++side) {
    const Side& self = side == 0 ? pair.low : pair.high;
    const Side& other = side == 0 ? pair.high : pair.low;
    Collider* me = self.collider.get();
    Collider* them = other.collider.get();
    if (me == nullptr || them == nullptr) return;
    if (pair.trigger) {
      Notify(me, self.body.get(), [&](Behaviour* b) {
        if (enter)
          b->OnTriggerEnter(them);
        else
          b->OnTriggerExit(them);
      });
      continue;
    }
    Collision collision;
    collision.collider = them;
    collision.rigidbody = other.body.get();
    if (enter) collision.contacts = AsSeenBy(pair.contacts, side == 0, me, them);
    Notify(me, self.body.get(), [&](Behaviour* b) {
      if (enter)
        b->OnCollisionEnter(collision);
      else
        b->OnCollisionExit(collision);
    });
  }
}

}  // namespace Platform::physics_detail
