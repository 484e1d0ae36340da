#pragma once
// Internal to platform/physics: the touching pairs of the last physics step and the callbacks that follow from them
// (the rules are written in Collider.h). The world reports this step's pairs between BeginStep and Dispatch; Dispatch
// compares them with the previous step's and raises exits, then enters. EndContactsOf closes one collider's pairs at
// once, for a collider that is being destroyed. Pairs are kept in flat arrays sorted by their key (low id, high id),
// which is the order callbacks go out in; this step's pairs are found through a small open-addressed index while
// the world reports them, and sorted once at Dispatch.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/physics/ContactPoint.h"

namespace Platform {
class Collider;
class Rigidbody;
}  // namespace Platform

namespace Platform::physics_detail {

class ContactTracker {
 public:
  struct Side {
    uint32_t id = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> body;  // the body the collider was attached to when the pair was seen
  };
  struct Pair {
    Side low;  // the lower collider id
    Side high;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // as the low side sees them (normal towards low)
  };

  void BeginStep();
  // The pair of two colliders touching in this step; the first call for a pair creates it.
  Pair& Touch(const Side& a, const Side& b, bool trigger);
  void Dispatch();
  void EndContactsOf(uint32_t colliderId);
  size_t touchingCount() const { return previous_.size(); }

 private:
  struct Keyed {
    uint64_t key = 0;
    Pair pair;
  };
  static uint64_t KeyOf(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
  static void Raise(const Pair& pair, bool enter);
  Keyed& Find(uint64_t key, bool& added);
  void Reindex(size_t slots);  // a power of two

  std::vector<Keyed> previous_;  // sorted by key
  std::vector<Keyed> current_;   // in the order first touched; sorted at Dispatch
  std::vector<uint32_t> index_;  // open-addressed: 1 + position in current_, 0 for empty
  std::vector<std::vector<ContactPoint>> spare_;  // emptied contact lists, kept for their room
};

}  // namespace Platform::physics_detail
