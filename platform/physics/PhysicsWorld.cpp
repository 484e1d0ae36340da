/*
 * Answers rays, sphere casts and overlaps against the Bullet world, and passes steps and
 * registrations on to WorldImpl, which holds the state. The queries work through callbacks: Bullet
 * offers an object, SeenByQuery turns it away early by its tag, and addSingleResult finds the
 * ColliderEntry behind a hit and applies the exact layer rule. Two shortcuts come before the full
 * Bullet test: a yes-or-no ray may be settled on a list of standing colliders, and a sphere cast
 * first asks a memo for its last answer.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldImpl.h"

namespace Platform {

using namespace physics_detail;

namespace {

// Keeps the end point finite: with the default infinite maxDistance, origin + dir * length would
// hold infinities or NaN.
constexpr float kLongestRay = 100000.0f;

// The nearest hit on a collider of the mask; a compound body is tested child by child, each by its own layer.
struct NearestRay final : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, int32_t mask, const WorldImpl& world)
      : ClosestRayResultCallback(from, to), mask(mask), world(world) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  // Only a first sieve. A body's queryLayers covers all its solid children, so a ray for layer 8
  // may be let in by a child on layer 8 and then strike one on layer 3, which addSingleResult
  // refuses.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeenByQuery(proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet gives a compound's child number in m_triangleIndex; a shape without parts comes with
    // no info, hence -1.
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = world.ColliderOf(r.m_collisionObject, child);
    if (e == nullptr || !LayerInMask(e->layer, mask) || r.m_hitFraction > m_closestHitFraction)
      return m_closestHitFraction;
    hitCollider = e;
    // The base call shortens m_closestHitFraction to this hit, so hitCollider and the stored point
    // and normal stay those of the same hit.
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int32_t mask;
  const WorldImpl& world;
  ColliderEntry* hitCollider = nullptr;
};

// The nearest collider a swept sphere meets that the filter lets it meet; a compound body is tested child by child,
// each by its own layer.
struct NearestSweep final : btCollisionWorld::ClosestConvexResultCallback {
  NearestSweep(const btVector3& from, const btVector3& to, const PhysicsWorld::SweepFilter& filter,
               const WorldImpl& world)
      : ClosestConvexResultCallback(from, to), filter(filter), world(world) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeenByQuery(proxy, filter.layerMask); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = world.ColliderOf(r.m_hitCollisionObject, child);
    if (e == nullptr || !filter.Meets(*e->collider, e->layer) || r.m_hitFraction > m_closestHitFraction)
      return m_closestHitFraction;
    hitCollider = e;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  // Held by reference, so the caller's filter must outlive the sweep.
  const PhysicsWorld::SweepFilter& filter;
  const WorldImpl& world;
  ColliderEntry* hitCollider = nullptr;
};

// Gathers every collider in contact instead of the nearest. A collider can be reported once per
// contact point, so found may hold duplicates until OverlapSphere removes them.
struct SphereOverlap final : btCollisionWorld::ContactResultCallback {
  SphereOverlap(const btCollisionObject* query, int32_t mask, const WorldImpl& world)
      : query(query), mask(mask), world(world) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return SeenByQuery(proxy, mask); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance is a gap between the surfaces: 0.00005 still counts as touching, 0.01
    // does not.
    if (cp.getDistance() > 0.0001f) return 0;
    // The query may be on either side of the pair, so it is recognised by address and the child
    // index is taken from the other side.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderEntry* e = world.ColliderOf(other, firstIsQuery ? index1 : index0);
    if (e != nullptr && LayerInMask(e->layer, mask)) found.push_back(e);
    return 0;
  }
  const btCollisionObject* query;
  int32_t mask;
  const WorldImpl& world;
  std::vector<ColliderEntry*> found;
};

// A yes-or-no ray whose layers hold only colliders standing on their own tests those directly (see StaticRayIndex);
// true when it answered. Each candidate whose box (widened like the broadphase's) the ray crosses gets the same
// exact test the broadphase walk would give it, and any accepted hit is the answer, whatever the order.
bool AnyStandingHit(WorldImpl& world, const btVector3& from, const btVector3& to, int32_t mask,
                    btCollisionWorld::RayResultCallback& ray) {
  constexpr btScalar kSlack = 0.05f;
  const std::vector<btCollisionObject*>* candidates = world.staticRays.Candidates(mask, world.colliders, world.bodies);
  // With no list for this mask, the caller has to walk the broadphase instead.
  if (candidates == nullptr) return false;
  const btTransform fromPose(btQuaternion::getIdentity(), from);
  const btTransform toPose(btQuaternion::getIdentity(), to);
  const btVector3 slack(kSlack, kSlack, kSlack);
  // These become the corners of the segment's own box: from (0, 0, 0) to (10, 0, -5) gives lo (0,
  // 0, -5) and hi (10, 0, 0).
  btVector3 segmentLo = from, segmentHi = from;
  segmentLo.setMin(to);
  segmentHi.setMax(to);
  for (btCollisionObject* o : *candidates) {
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    // An object without a handle is not in the broadphase, so the full walk would not meet it
    // either.
    if (proxy == nullptr) continue;
    const btVector3 lo = proxy->m_aabbMin - slack, hi = proxy->m_aabbMax + slack;
    // A box apart from the segment's own bounds cannot meet the segment: most boxes go at this first look.
    if (!TestAabbAgainstAabb2(segmentLo, segmentHi, lo, hi)) continue;
    if (!ray.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) continue;
    // Goes in as the furthest fraction btRayAabb may accept; 1 keeps the test within the segment.
    btScalar param = 1.0f;
    btVector3 normal;
    if (!btRayAabb(from, to, lo, hi, param, normal)) continue;
    btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(), o->getWorldTransform(), ray);
    if (ray.hasHit()) return true;
  }
  // With every candidate tried, a miss is an answer too. True only says that no broadphase walk is
  // needed; the caller reads the result from ray.
  return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {}
// Defined here because the unique_ptr needs the complete WorldImpl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::current().GetSystem<PhysicsWorld>(); }

// Lets teardown code, such as Rigidbody's destructor, ask for the world without needing an engine
// or creating anything.
PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? nullptr : e->FindSystem<PhysicsWorld>();
}

void PhysicsWorld::OnPhysicsStep(float dt) { impl_->Step(dt); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, RaycastHit* hit) {
  const Vector3 dir = direction.normalized();
  // Written as !(x > 0) so that a NaN distance is refused as well, which x <= 0 would let through.
  if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  NearestRay ray(from, to, layerMask, *impl_);
  // Only a caller that wants no hit details may take the shortcut, since the hit it stops at need
  // not be the nearest.
  if (hit == nullptr && AnyStandingHit(*impl_, from, to, layerMask, ray)) return ray.hasHit() && ray.hitCollider != nullptr;
  impl_->world.rayTest(from, to, ray);
  ColliderEntry* e = ray.hitCollider;
  if (!ray.hasHit() || e == nullptr) return false;
  if (hit != nullptr) {
    hit->point = FromBt(ray.m_hitPointWorld);
    hit->normal = FromBt(ray.m_hitNormalWorld.normalized());
    // The fraction is of the capped length, not of maxDistance: 0.25 on an infinite ray gives
    // 25000.
    hit->distance = ray.m_closestHitFraction * length;
    hit->collider = e->collider;
  }
  return true;
}

bool PhysicsWorld::SweepFilter::Meets(const Collider& collider, int layer) const {
  if (!LayerInMask(layer, layerMask)) return false;
  if (triggers == QueryTriggerInteraction::Ignore && collider.isTrigger()) return false;
  // An asLayer outside 0 to 31 switches the layer rules off, which also keeps the shift below in
  // range.
  if (asLayer < 0 || asLayer >= 32) return true;
  // With asLayer 6, a collider on layer 9 is passed through if layers 9 and 6 ignore each other or
  // if bit 6 is set in its excludeLayers.
  return !Physics::GetIgnoreLayerCollision(layer, asLayer) && (collider.excludeLayers() & (int32_t(1) << asLayer)) == 0;
}

// A cast asked again where nothing around it changed gets the last answer (see SweepMemo).
bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const SweepFilter& filter, RaycastHit& hit) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  // The key joins the cast itself with three counters, so that a changed layer matrix, for
  // example, makes an otherwise equal cast a different query.
  SweepMemo::Query query{from, to, radius, filter.layerMask, static_cast<int>(filter.triggers), filter.asLayer,
                         {impl_->builds, GameObject::structureVersion(), Physics::layerMatrixVersion()}};
  bool found = false;
  if (impl_->sweeps.Find(query, impl_->broadphase, found, hit)) return found;
  found = SweepSphere(origin, radius, dir, length, filter, hit);
  // Store is given no query and so depends on the Find just before it; no other cast may come
  // between the two. Misses are kept as well as hits.
  impl_->sweeps.Store(found, hit);
  return found;
}

// A sphere starting in contact would be missed by Bullet's sweep against some shapes (a triangle mesh); the overlap
// test answers that case first, the lowest instance id among the colliders touched.
bool PhysicsWorld::SweepSphere(Vector3 origin, float radius, Vector3 dir, float length, const SweepFilter& filter,
                               RaycastHit& hit) {
  // The list comes sorted by instance id, so the first collider the filter accepts is the lowest.
  for (Collider* touching : OverlapSphere(origin, radius, filter.layerMask)) {
    if (!filter.Meets(*touching, touching->gameObject()->layer())) continue;
    // There is no swept contact to report here, so the sphere's centre stands for the point and
    // the normal faces back along the sweep: moving along (0, 0, 1) gives (0, 0, -1).
    hit.point = origin;
    hit.normal = -dir;
    hit.distance = 0.0f;
    hit.collider = touching;
    return true;
  }
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  NearestSweep sweep(from, to, filter, *impl_);
  btSphereShape sphere(radius);
  impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                               btTransform(btQuaternion::getIdentity(), to), sweep);
  if (!sweep.hasHit() || sweep.hitCollider == nullptr) return false;
  hit.point = FromBt(sweep.m_hitPointWorld);
  hit.normal = FromBt(sweep.m_hitNormalWorld.normalized());
  // Measures the path of the centre: fraction 0.3 of a length of 10 is 3, while the contact point
  // lies about a radius away from the centre.
  hit.distance = sweep.m_closestHitFraction * length;
  hit.collider = sweep.hitCollider->collider;
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, int32_t layerMask) {
  std::vector<Collider*> out;
  // Negative and NaN radii give an empty list. Zero is allowed and becomes a sphere of 0.0001, in
  // effect a point test.
  if (!(radius >= 0.0f)) return out;
  btSphereShape sphere(std::max(radius, 0.0001f));
  // Never added to the world, so it and its shape can live on the stack for the length of the
  // call.
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  SphereOverlap overlap(&query, layerMask, *impl_);
  impl_->world.contactTest(&query, overlap);
  // Sorting by id brings duplicates together, which std::unique needs, and sets the order
  // SweepSphere relies on.
  std::sort(overlap.found.begin(), overlap.found.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
  overlap.found.erase(std::unique(overlap.found.begin(), overlap.found.end()), overlap.found.end());
  out.reserve(overlap.found.size());
  for (ColliderEntry* e : overlap.found) out.push_back(e->collider);
  return out;
}

size_t PhysicsWorld::touchingPairCount() const { return impl_->contacts.touchingCount(); }

void PhysicsWorld::AddCollider(Collider* collider) { impl_->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider* collider) { impl_->RemoveCollider(collider); }
void PhysicsWorld::RebuildCollider(Collider* collider) { impl_->RebuildCollider(collider); }
void PhysicsWorld::EndContactsOf(Collider* collider) { impl_->contacts.EndContactsOf(collider->GetInstanceID()); }
void PhysicsWorld::AddBody(Rigidbody* body) { impl_->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody* body) { impl_->RemoveBody(body); }

void PhysicsWorld::RebuildBody(Rigidbody* body) {
  // A body the world has no entry for is passed over.
  if (BodyEntry* b = impl_->FindBody(body)) impl_->RebuildBody(*b);
}

Rigidbody* PhysicsWorld::AttachedBodyOf(const Collider* collider) const {
  ColliderEntry* e = impl_->FindCollider(collider);
  // The entry names its body by id instead of by pointer, so a body no longer in the map gives
  // null and not a dangling pointer.
  if (e == nullptr || e->bodyId == 0) return nullptr;
  auto it = impl_->bodies.find(e->bodyId);
  return it == impl_->bodies.end() ? nullptr : it->second->rigidbody;
}

}  // namespace Platform
