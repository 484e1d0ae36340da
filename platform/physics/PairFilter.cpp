/*
 * Decides from the objects' tags and the global layer settings which pairs may form and which
 * objects a query looks at. TagOf gets the tag from a Bullet proxy, and CanTouch gives the same
 * answer whichever object comes first.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/Physics.h"

namespace Platform::physics_detail {

bool LayerInMask(int layer, int32_t mask) {
  // The range test comes first because a shift by a negative count or by 32 is undefined.
  return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

bool CanTouch(const ObjectTag& a, const ObjectTag& b) {
  if (!a.hasShape || !b.hasShape) return false;
  if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;
  if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
  if (LayerInMask(b.layer, a.excluded) || LayerInMask(a.layer, b.excluded)) return false;
  if (a.trigger != b.trigger && LayerInMask((a.trigger ? b : a).layer, Physics::layersUnheardByTriggers()))
    return false;
  // One moving side is enough for a trigger, so kinematic against static passes here but fails the
  // solid rule below.
  if (a.trigger || b.trigger) return a.motion != Motion::Static || b.motion != Motion::Static;
  return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

const ObjectTag* TagOf(const btBroadphaseProxy* proxy) {
  if (proxy == nullptr || proxy->m_clientObject == nullptr) return nullptr;
  return static_cast<const ObjectTag*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

bool SeenByQuery(const btBroadphaseProxy* proxy, int32_t mask) {
  const ObjectTag* tag = TagOf(proxy);
  return tag != nullptr && tag->hasShape && (tag->queryLayers & static_cast<uint32_t>(mask)) != 0;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const ObjectTag* a = TagOf(proxy0);
  const ObjectTag* b = TagOf(proxy1);
  return a != nullptr && b != nullptr && CanTouch(*a, *b);
}

}  // namespace Platform::physics_detail
