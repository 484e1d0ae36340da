#pragma once
// Internal to platform/physics: which two Bullet objects may form a pair (the rule is written in Collider.h), as a
// Bullet overlap filter. It runs inside Bullet's broadphase, so it only reads the tags and the layer matrix.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>

namespace Platform::physics_detail {

struct BodyEntry;
struct ColliderEntry;

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

// What the filter and the queries know about one Bullet object (its user pointer).
struct ObjectTag {
  int layer = 0;             // the layer pairs are filtered with
  uint32_t queryLayers = 0;  // the layers queries see on this object: its collider's, or every solid child's
  int32_t excluded = 0;
  Motion motion = Motion::Static;
  uint32_t bodyId = 0;  // the Rigidbody this object belongs to or moves with; 0 for none
  bool trigger = false;
  bool hasShape = true;
  ColliderEntry* collider = nullptr;  // set on a collider's own object
  BodyEntry* body = nullptr;          // set on a rigid body (its solid colliders are the compound's children)
};

bool CanTouch(const ObjectTag& a, const ObjectTag& b);
bool LayerInMask(int layer, int32_t mask);

struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

const ObjectTag* TagOf(const btBroadphaseProxy* proxy);
// Whether a query on `mask` looks at the object at all: one with no shape, or none on the mask, is passed over.
bool SeenByQuery(const btBroadphaseProxy* proxy, int32_t mask);

}  // namespace Platform::physics_detail
