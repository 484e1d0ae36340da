#pragma once
// Internal to platform/physics: the touching pairs of the last physics step and the callbacks that follow from them
// (the rules are written in Collider.h). The world reports this step's pairs between BeginStep and Dispatch; Dispatch
// compares them with the previous step's and raises exits, then enters. EndContactsOf closes one collider's pairs at
// once, for a collider that is being destroyed.
#include <cstdint>
#include <map>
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

  void BeginStep() { current_.clear(); }
  // The pair of two colliders touching in this step; the first call for a pair creates it.
  Pair& Touch(const Side& a, const Side& b, bool trigger);
  void Dispatch();
  void EndContactsOf(uint32_t colliderId);
  size_t touchingCount() const { return previous_.size(); }

 private:
  static uint64_t KeyOf(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
  static void Raise(const Pair& pair, bool enter);

  std::map<uint64_t, Pair> previous_;
  std::map<uint64_t, Pair> current_;
};

}  // namespace Platform::physics_detail
