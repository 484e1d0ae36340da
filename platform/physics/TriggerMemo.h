#pragma once
// Internal to platform/physics: the last overlap answer of each trigger pair, with the shapes and poses it was found
// for. Most trigger pairs stand still between steps (seated bots in their slots, zones around houses), and the same
// shapes at bit-identical poses give the same answer, so the exact test runs again only when something moved.
// Cleared whenever a collider or body is built or dropped, so a reused shape address never answers for another.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

class btCollisionShape;

namespace Platform::physics_detail {

class TriggerMemo {
 public:
  struct Query {
    uint64_t key;  // the pair's collider ids
    const btCollisionShape* a;
    const btTransform* ta;
    const btCollisionShape* b;
    const btTransform* tb;
  };

  std::optional<bool> Find(const Query& q);
  void Store(const Query& q, bool overlap);
  void Clear() { entries_.clear(); }
  // Drops the pairs not asked about for a while, so pairs that drifted apart do not pile up.
  void EndStep();

 private:
  struct Entry {
    btTransform ta, tb;
    const btCollisionShape* a = nullptr;
    const btCollisionShape* b = nullptr;
    uint64_t step = 0;
    bool overlap = false;
  };
  std::unordered_map<uint64_t, Entry> entries_;
  uint64_t step_ = 0;
};

}  // namespace Platform::physics_detail
