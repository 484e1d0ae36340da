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
  // The candidates for a ray on `mask`, layer by layer; false when the general query must answer instead.
  bool Candidates(int32_t mask, const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
                  const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies,
                  std::vector<btCollisionObject*>& out);

 private:
  static constexpr size_t kMostCandidates = 64;
  void Rebuild(const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
               const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies);

  std::array<std::vector<ColliderEntry*>, 32> byLayer_;
  uint32_t otherLayers_ = 0;  // layers with a body's collider or a collider riding on a body
  bool dirty_ = true;
};

}  // namespace Platform::physics_detail
