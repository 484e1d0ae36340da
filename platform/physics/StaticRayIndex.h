#pragma once
// Internal to platform/physics: the colliders standing on their own (static, no body) by layer, for yes-or-no rays.
// A walker asks every step whether a short ray meets the "Floor" layer; when every collider on the ray's layers is
// one of these, testing the few boxes of those layers directly gives the same answer as a walk of the whole
// broadphase. Rebuilt after any collider or body was built or dropped; a mask that reaches a layer with anything
// else on it, or too many candidates, goes the general way.
#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Platform::physics_detail {

struct BodyEntry;
struct ColliderEntry;

class StaticRayIndex {
 public:
  void MarkDirty() { dirty_ = true; }
  // The candidates for a ray on `mask`, layer by layer; nullptr when the general query must answer instead. The
  // list stands until the next call.
  const std::vector<btCollisionObject*>* Candidates(int32_t mask,
                                                    const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
                                                    const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies);

 private:
  static constexpr size_t kMostCandidates = 64;
  void Rebuild(const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
               const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies);
  bool List(int32_t mask);  // fills listed_; false when the mask must go the general way

  std::array<std::vector<ColliderEntry*>, 32> byLayer_;
  uint32_t otherLayers_ = 0;  // layers with a body's collider or a collider riding on a body
  bool dirty_ = true;
  // The answer for the last mask asked, kept until the next rebuild: the walkers ask on one mask step after step.
  std::vector<btCollisionObject*> listed_;
  int32_t listedMask_ = 0;
  bool listedValid_ = false;
  bool listedFits_ = false;  // false: that mask goes the general way
};

}  // namespace Platform::physics_detail
