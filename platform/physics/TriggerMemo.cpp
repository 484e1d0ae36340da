/*
 * Answers a trigger pair from its last overlap result when both shape pointers and both poses are
 * unchanged. On a miss the caller runs the exact test and passes the result to Store, which
 * overwrites the pair's entry.
 */
#include "platform/physics/TriggerMemo.h"

#include <cstring>

namespace Platform::physics_detail {

namespace {

constexpr uint64_t kForgetAfterSteps = 64;

// Bit for bit: a pose that only compares equal (0 against -0) is a different input to the overlap test.
bool SameBits(const btVector3& x, const btVector3& y) {
  // Only x, y and z are compared, as the fourth component of a btVector3 carries no position.
  return std::memcmp(&x.x(), &y.x(), sizeof(btScalar) * 3) == 0;
}

bool SamePose(const btTransform& x, const btTransform& y) {
  for (int row = 0; row < 3; ++row)
    if (!SameBits(x.getBasis()[row], y.getBasis()[row])) return false;
  return SameBits(x.getOrigin(), y.getOrigin());
}

}  // namespace

std::optional<bool> TriggerMemo::Find(const Query& q) {
  auto it = entries_.find(q.key);
  if (it == entries_.end()) return std::nullopt;
  Entry& e = it->second;
  if (e.a != q.a || e.b != q.b || !SamePose(e.ta, *q.ta) || !SamePose(e.tb, *q.tb)) return std::nullopt;
  // A hit renews the entry's age, so a resting pair is not forgotten.
  e.step = step_;
  return e.overlap;
}

void TriggerMemo::Store(const Query& q, bool overlap) {
  Entry& e = entries_[q.key];
  e.ta = *q.ta;
  e.tb = *q.tb;
  e.a = q.a;
  e.b = q.b;
  e.step = step_;
  e.overlap = overlap;
}

void TriggerMemo::EndStep() {
  ++step_;
  if (step_ % kForgetAfterSteps != 0) return;
  // At step 128 an entry last used at step 63 goes (127 < 128), while one from step 64 stays.
  std::erase_if(entries_, [this](const auto& kv) { return kv.second.step + kForgetAfterSteps < step_; });
}

}  // namespace Platform::physics_detail
