#include "platform/physics/SweepMemo.h"

#include <cstring>

#include "platform/physics/PairFilter.h"

namespace Platform::physics_detail {

namespace {

// Wider than anything a sweep or an overlap test reaches beyond the cast's own bounds.
constexpr btScalar kReach = 0.1f;

void CopyXyz(const btVector3& v, btScalar* out) {
  out[0] = v.x();
  out[1] = v.y();
  out[2] = v.z();
}

// Every object the query looks at whose broadphase leaf meets the box, in the broadphase's own order, as it stands.
// The others never reach the cast's exact tests.
struct Gather final : btBroadphaseAabbCallback {
  Gather(int32_t mask, std::vector<SweepMemo::Seen>& out) : mask(mask), out(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (!SeenByQuery(proxy, mask)) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    SweepMemo::Seen s{};
    s.object = object;
    s.shape = object->getCollisionShape();
    s.flags = object->getCollisionFlags();
    const btTransform& t = object->getWorldTransform();
    for (int row = 0; row < 3; ++row) CopyXyz(t.getBasis()[row], s.pose + 3 * row);
    CopyXyz(t.getOrigin(), s.pose + 9);
    // The broadphase answers sweeps and overlap tests by its leaves' bounds, which may be wider than the object's box.
    const btDbvtVolume& leaf = static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
    CopyXyz(leaf.Mins(), s.box);
    CopyXyz(leaf.Maxs(), s.box + 3);
    out.push_back(s);
    return true;
  }
  int32_t mask;
  std::vector<SweepMemo::Seen>& out;
};

bool SameBits(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

bool SameQuery(const SweepMemo::Query& a, const SweepMemo::Query& b) {
  btScalar x[7], y[7];
  CopyXyz(a.from, x);
  CopyXyz(a.to, x + 3);
  x[6] = a.radius;
  CopyXyz(b.from, y);
  CopyXyz(b.to, y + 3);
  y[6] = b.radius;
  return SameBits(x, y, sizeof(x)) && a.layerMask == b.layerMask && a.triggers == b.triggers &&
         a.asLayer == b.asLayer && SameBits(a.versions, b.versions, sizeof(a.versions));
}

bool SameSeen(const std::vector<SweepMemo::Seen>& a, const std::vector<SweepMemo::Seen>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].object != b[i].object || a[i].shape != b[i].shape || a[i].flags != b[i].flags ||
        !SameBits(a[i].pose, b[i].pose, sizeof(a[i].pose)) || !SameBits(a[i].box, b[i].box, sizeof(a[i].box)))
      return false;
  return true;
}

}  // namespace

bool SweepMemo::Find(const Query& q, btDbvtBroadphase& broadphase, bool& found, RaycastHit& hit) {
  btVector3 lo = q.from, hi = q.from;
  lo.setMin(q.to);
  hi.setMax(q.to);
  const btScalar reach = q.radius + kReach;
  lo -= btVector3(reach, reach, reach);
  hi += btVector3(reach, reach, reach);
  now_.clear();
  Gather gather(q.layerMask, now_);
  broadphase.aabbTest(lo, hi, gather);
  const bool stands = valid_ && SameQuery(query_, q) && SameSeen(around_, now_);
  query_ = q;
  std::swap(around_, now_);
  valid_ = false;
  if (!stands) return false;
  valid_ = true;
  found = found_;
  if (found_) hit = hit_;  // a miss leaves the caller's hit as it was, as the sweep does
  return true;
}

void SweepMemo::Store(bool found, const RaycastHit& hit) {
  valid_ = true;
  found_ = found;
  hit_ = hit;
}

}  // namespace Platform::physics_detail
