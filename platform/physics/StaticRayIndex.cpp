/*
 * Sorts free-standing static colliders by layer and lists those a ray on a given mask has to test.
 * Candidates re-sorts when marked dirty and otherwise reuses the list of the last mask. The
 * pointers are borrowed from the collider entries, so MarkDirty must follow a build or drop before
 * the next call.
 */
#include "platform/physics/StaticRayIndex.h"

#include "platform/physics/WorldImpl.h"

namespace Platform::physics_detail {

void StaticRayIndex::Rebuild(const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
                             const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies) {
  for (auto& list : byLayer_) list.clear();
  otherLayers_ = 0;
  for (const auto& [id, e] : colliders) {
    if (e->layer < 0 || e->layer >= 32) continue;
    // A trigger riding on a body has an object too, but its bodyId keeps it out. A collider
    // without a shape has neither object nor body and marks no layer.
    const bool standsAlone = e->object && e->tag.motion == Motion::Static && e->bodyId == 0;
    if (standsAlone)
      byLayer_[static_cast<size_t>(e->layer)].push_back(e.get());
    else if (e->object || e->bodyId != 0)
      otherLayers_ |= 1u << e->layer;
  }
  for (const auto& [id, b] : bodies) otherLayers_ |= b->tag.queryLayers;
  dirty_ = false;
}

const std::vector<btCollisionObject*>* StaticRayIndex::Candidates(
    int32_t mask, const std::map<uint32_t, std::unique_ptr<ColliderEntry>>& colliders,
    const std::map<uint32_t, std::unique_ptr<BodyEntry>>& bodies) {
  if (dirty_) {
    Rebuild(colliders, bodies);
    listedValid_ = false;
  }
  if (!listedValid_ || listedMask_ != mask) {
    listedMask_ = mask;
    listedValid_ = true;
    // A refusal is remembered as well, so a mask that does not fit is not listed again on each
    // call.
    listedFits_ = List(mask);
  }
  return listedFits_ ? &listed_ : nullptr;
}

bool StaticRayIndex::List(int32_t mask) {
  listed_.clear();
  const auto layers = static_cast<uint32_t>(mask);
  if ((layers & otherLayers_) != 0) return false;
  for (int layer = 0; layer < 32; ++layer) {
    if ((layers & (1u << layer)) == 0) continue;
    for (ColliderEntry* e : byLayer_[static_cast<size_t>(layer)]) {
      // Exactly 64 candidates still fit; a 65th sends the mask the general way.
      if (listed_.size() == kMostCandidates) return false;
      listed_.push_back(e->object.get());
    }
  }
  return true;
}

}  // namespace Platform::physics_detail
