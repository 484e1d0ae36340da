#include "platform/physics/ContactTracker.h"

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

}  // namespace

ContactTracker::Pair& ContactTracker::Touch(const Side& a, const Side& b, bool trigger) {
  const bool aLow = a.id < b.id;
  auto [it, added] = current_.try_emplace(aLow ? KeyOf(a.id, b.id) : KeyOf(b.id, a.id));
  if (added) {
    it->second.low = aLow ? a : b;
    it->second.high = aLow ? b : a;
    it->second.trigger = trigger;
  }
  return it->second;
}

void ContactTracker::Dispatch() {
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  for (auto& [key, pair] : previous_) {
    auto now = current_.find(key);
    if (now == current_.end() || now->second.trigger != pair.trigger) exits.push_back(pair);
  }
  for (auto& [key, pair] : current_) {
    auto before = previous_.find(key);
    if (before == previous_.end() || before->second.trigger != pair.trigger) enters.push_back(pair);
  }
  previous_ = std::move(current_);
  current_.clear();
  for (auto& [key, pair] : previous_) pair.contacts.clear();
  for (const Pair& p : exits) Raise(p, false);
  for (const Pair& p : enters) Raise(p, true);
}

void ContactTracker::EndContactsOf(uint32_t colliderId) {
  std::vector<Pair> ended;
  for (auto it = previous_.begin(); it != previous_.end();) {
    if (it->second.low.id != colliderId && it->second.high.id != colliderId) {
      ++it;
      continue;
    }
    ended.push_back(std::move(it->second));
    it = previous_.erase(it);
  }
  for (auto it = current_.begin(); it != current_.end();) {
    bool involved = it->second.low.id == colliderId || it->second.high.id == colliderId;
    it = involved ? current_.erase(it) : std::next(it);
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
