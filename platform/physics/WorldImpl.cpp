/*
 * Keeps the Bullet world in line with the game's colliders and rigidbodies and reports what
 * touches. Solid colliders under a Rigidbody become children of that body's compound shape, while
 * triggers and colliders without a body get a collision object of their own. Step takes in changes
 * from the game, simulates, writes the poses back and then dispatches contacts. Entries are
 * reached by raw pointer from Bullet's user pointers, the tags and the solids lists, so they have
 * to be detached before they are erased. Attach, Detach and RebuildBody go through OnBuilt, which
 * invalidates what was cached from the earlier set.
 */
#include "platform/physics/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerOverlap.h"

namespace Platform::physics_detail {

namespace {

// Resting contacts hover around zero separation; a pair counts as touching within this distance.
constexpr btScalar kTouchDistance = 0.01f;
// Speeds below which Bullet may let a body fall asleep.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;
// With all bits set the mask rules nothing out by itself; which pairs meet is left to the filter
// installed in the constructor.
constexpr int kAllGroups = -1;

// Bullet scales velocity changes per axis by these factors, 0 for frozen and 1 for free:
// FreezePositionY alone gives (1, 0, 1).
btVector3 FactorsOf(RigidbodyConstraints c, bool rotation) {
  using RC = RigidbodyConstraints;
  if (rotation)
    return {HasFlag(c, RC::FreezeRotationX) ? 0.0f : 1.0f, HasFlag(c, RC::FreezeRotationY) ? 0.0f : 1.0f,
            HasFlag(c, RC::FreezeRotationZ) ? 0.0f : 1.0f};
  return {HasFlag(c, RC::FreezePositionX) ? 0.0f : 1.0f, HasFlag(c, RC::FreezePositionY) ? 0.0f : 1.0f,
          HasFlag(c, RC::FreezePositionZ) ? 0.0f : 1.0f};
}

// Fast bodies sweep a sphere that fits inside them, so knock-backs do not carry them through walls or floors.
void SetUpSweep(btRigidBody& body, const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  // Nine tenths of the smallest half extent: a box with halves (1, 0.5, 0.2) sweeps a sphere of
  // 0.18. The same value is the distance a body must exceed in one step before it is swept.
  const btScalar r = std::max<btScalar>(0.01f, std::min({half.x(), half.y(), half.z()}) * 0.9f);
  body.setCcdMotionThreshold(r);
  body.setCcdSweptSphereRadius(r);
}

// Every collider of a Bullet object with its shape and world pose: an own object is one collider, a body is its
// compound's children.
template <class Visit>
void ForEachPart(const btCollisionObject* o, Visit&& visit) {
  const auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
  if (tag == nullptr) return;
  if (tag->collider != nullptr) {
    visit(tag->collider, o->getCollisionShape(), o->getWorldTransform());
    return;
  }
  if (tag->body == nullptr || !tag->body->compound) return;
  const btCompoundShape& compound = *tag->body->compound;
  const auto& solids = tag->body->solids;
  // RebuildBody adds the compound's children in the order of solids, so index i names the same
  // collider in both.
  for (int i = 0; i < compound.getNumChildShapes() && static_cast<size_t>(i) < solids.size(); ++i)
    visit(solids[i], compound.getChildShape(i), o->getWorldTransform() * compound.getChildTransform(i));
}

}  // namespace

TriggerAwareDispatcher::TriggerAwareDispatcher(btCollisionConfiguration* config, WorldImpl* world)
    : btCollisionDispatcher(config), world_(world) {
  setNearCallback(&TriggerAwareDispatcher::Near);
}

// Bullet calls this for a pair whose broadphase boxes overlap. A pair with a trigger gets the
// yes-or-no test and no contact manifold, so it is never pushed apart; the rest go to Bullet's own
// callback.
void TriggerAwareDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
  const ObjectTag* a = TagOf(pair.m_pProxy0);
  const ObjectTag* b = TagOf(pair.m_pProxy1);
  if (a != nullptr && b != nullptr && (a->trigger || b->trigger)) {
    static_cast<TriggerAwareDispatcher&>(dispatcher)
        .world_->TouchIfOverlapping(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                    static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    return;
  }
  defaultNearCallback(pair, dispatcher, info);
}

WorldImpl::WorldImpl() {
  // Has to be in place before the first object is added, because pairs are filtered as they form.
  world.getPairCache()->setOverlapFilterCallback(&filter);
  gravity_ = Physics::gravity();
  world.setGravity(ToBt(gravity_));
  matrixVersion_ = Physics::layerMatrixVersion();
}

// Objects leave the Bullet world while their entries still own them. The components are reached
// through their handles, which are checked for null, and lose their link to the world so that none
// keeps a pointer to a freed entry.
WorldImpl::~WorldImpl() {
  for (auto& [id, e] : colliders)
    if (e->object) world.removeCollisionObject(e->object.get());
  for (auto& [id, b] : bodies) {
    if (b->inWorld) world.removeRigidBody(b->body.get());
    if (Rigidbody* rb = b->handle.get()) rb->entry_ = nullptr;
  }
  for (auto& [id, e] : colliders)
    if (Collider* c = e->handle.get()) c->inWorld_ = false;
}

ColliderEntry* WorldImpl::FindCollider(const Collider* c) const {
  auto it = colliders.find(c->GetInstanceID());
  return it == colliders.end() ? nullptr : it->second.get();
}

BodyEntry* WorldImpl::FindBody(const Rigidbody* rb) const {
  auto it = bodies.find(rb->GetInstanceID());
  return it == bodies.end() ? nullptr : it->second.get();
}

// Finds the body the hierarchy assigns to a collider now, which may differ from the entry's bodyId
// until it is attached again. Null means that it may not attach, has no Rigidbody above it, or
// that this Rigidbody is not in this world.
BodyEntry* WorldImpl::BodyFor(Collider* c) const {
  if (!c->CanAttachToBody()) return nullptr;
  Rigidbody* rb = c->gameObject()->GetComponentInParent<Rigidbody>();
  return rb == nullptr ? nullptr : FindBody(rb);
}

ColliderEntry* WorldImpl::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (object == nullptr) return nullptr;
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (tag == nullptr) return nullptr;
  if (tag->collider != nullptr) return tag->collider;
  if (tag->body == nullptr || tag->body->solids.empty()) return nullptr;
  const auto& solids = tag->body->solids;
  // For a body the index is that of the compound's child. One that is out of range, such as -1,
  // falls back to the first solid.
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size()) return solids[childIndex];
  return solids.front();
}

// ---------------------------------------------------------------- colliders

void WorldImpl::AddCollider(Collider* c) {
  if (FindCollider(c) != nullptr) return;
  auto e = std::make_unique<ColliderEntry>();
  e->id = c->GetInstanceID();
  e->handle = Handle<Collider>(c);
  e->collider = c;
  // The entry lives on the heap, so this reference stays good when the pointer moves into the map,
  // as do the addresses that tags and solids keep.
  ColliderEntry& ref = *e;
  colliders.emplace(e->id, std::move(e));
  c->inWorld_ = true;
  Attach(ref);
}

void WorldImpl::RemoveCollider(Collider* c) {
  auto it = colliders.find(c->GetInstanceID());
  if (it == colliders.end()) return;
  // Must come before the erase, since Bullet or the body's solids still point at the entry and its
  // shape.
  Detach(*it->second, true);
  colliders.erase(it);
  c->inWorld_ = false;
}

void WorldImpl::RebuildCollider(Collider* c) {
  ColliderEntry* e = FindCollider(c);
  if (e == nullptr) return;
  Detach(*e, true);
  Attach(*e);
}

// Whatever was worked out from the set of built colliders and bodies is asked for again.
void WorldImpl::OnBuilt() {
  // The memo recognises shapes by address, and a freed address may be handed out again.
  triggerMemo_.Clear();
  staticRays.MarkDirty();
  // FollowTransforms compares this count with its own to know when to list the colliders with
  // objects again.
  ++builds;
}

// Builds the shape and places it in the world, either inside a body's compound or as an object of
// its own. The entry must be detached beforehand, or its old object or place in solids would be
// left behind.
void WorldImpl::Attach(ColliderEntry& e) {
  OnBuilt();
  Collider* c = e.collider;
  Transform* t = c->transform();
  e.built = ShapeFactory::Build(c->DescribeShape(), t->lossyScale());
  e.layer = c->gameObject()->layer();
  e.parent = t->parent();
  e.pose.Take(t);
  // The entry stays registered with no object and bodyId 0. Layer, parent and pose are already
  // noted, so PickUpObjectChanges does not take it for changed at each look.
  if (!e.built.shape) return;
  BodyEntry* b = BodyFor(c);
  if (b != nullptr && !c->isTrigger()) {
    e.bodyId = b->id;
    // Solids stay sorted by id, so the order of the compound's children does not depend on the
    // order of attaching.
    auto at = std::lower_bound(b->solids.begin(), b->solids.end(), &e,
                               [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    b->solids.insert(at, &e);
    RebuildBody(*b);
    return;
  }
  e.object = std::make_unique<btCollisionObject>();
  e.object->setCollisionShape(e.built.shape.get());
  int flags = e.object->getCollisionFlags();
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e.tag = ObjectTag{};
  e.tag.layer = e.layer;
  // One bit per layer: layer 3 gives 8.
  e.tag.queryLayers = 1u << e.layer;
  e.tag.excluded = c->excludeLayers();
  e.tag.trigger = c->isTrigger();
  e.tag.collider = &e;
  if (b != nullptr) {
    // A trigger riding on a body: moved by hand each step, never deactivated, so sleeping partners are still checked.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    e.object->setActivationState(DISABLE_DEACTIVATION);
    e.bodyId = b->id;
    e.tag.bodyId = b->id;
    // A copy of the body's motion, which RebuildBody refreshes when the body changes kind.
    e.tag.motion = b->tag.motion;
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    e.tag.motion = Motion::Static;
  }
  e.object->setCollisionFlags(flags);
  // Tag, flags and pose go in before the object is added, because adding computes its box and may
  // form pairs at once.
  e.object->setUserPointer(&e.tag);
  e.object->setWorldTransform(PoseOf(t) * e.built.offset);
  world.addCollisionObject(e.object.get(), 1, kAllGroups);
}

// Takes the collider out of the world and frees its shape. Pass false for rebuildBody only when
// the body no longer uses its compound, as in RemoveBody; otherwise the compound would keep a
// pointer to the freed shape.
void WorldImpl::Detach(ColliderEntry& e, bool rebuildBody) {
  OnBuilt();
  // A trigger on a body has both an object and a bodyId but is not among the solids, so the object
  // is checked first.
  if (e.object) {
    world.removeCollisionObject(e.object.get());
    e.object.reset();
  } else if (e.bodyId != 0) {
    auto it = bodies.find(e.bodyId);
    if (it != bodies.end()) {
      auto& solids = it->second->solids;
      solids.erase(std::remove(solids.begin(), solids.end(), &e), solids.end());
      if (rebuildBody) RebuildBody(*it->second);
    }
  }
  e.bodyId = 0;
  e.built = BuiltShape{};
}

// ---------------------------------------------------------------- bodies

void WorldImpl::AddBody(Rigidbody* rb) {
  if (FindBody(rb) != nullptr) return;
  auto b = std::make_unique<BodyEntry>();
  b->id = rb->GetInstanceID();
  b->handle = Handle<Rigidbody>(rb);
  b->rigidbody = rb;
  // No motion state is given: FollowTransforms and WriteBodies carry the poses between Transform
  // and body. The empty shape stands in until RebuildBody sets the real one.
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, &b->empty, btVector3(1, 1, 1));
  b->body = std::make_unique<btRigidBody>(info);
  BodyEntry& ref = *b;
  bodies.emplace(b->id, std::move(b));
  rb->entry_ = &ref;
  RebuildBody(ref);
  // Colliders already in the world below the body now belong to it.
  for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true)) {
    ColliderEntry* e = FindCollider(c);
    // Skips colliders not in this world, those already on this body and those that belong to
    // another one.
    if (e == nullptr || e->bodyId == ref.id || BodyFor(c) != &ref) continue;
    Detach(*e, true);
    Attach(*e);
  }
}

void WorldImpl::RemoveBody(Rigidbody* rb) {
  auto it = bodies.find(rb->GetInstanceID());
  if (it == bodies.end()) return;
  BodyEntry& b = *it->second;
  if (b.inWorld) {
    if (!rb->isKinematic_) {
      // Saved on the Rigidbody, from where RebuildBody restores it if the body is added again.
      rb->velocity_ = FromBt(b.body->getLinearVelocity());
      rb->angularVelocity_ = FromBt(b.body->getAngularVelocity());
    }
    world.removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  // Gathered up front, because Detach zeroes the bodyId this search goes by.
  std::vector<ColliderEntry*> attached;
  for (auto& [id, e] : colliders)
    if (e->bodyId == b.id) attached.push_back(e.get());
  // The body lets go of its compound before the loop below frees the child shapes.
  b.body->setCollisionShape(&b.empty);
  b.solids.clear();
  for (ColliderEntry* e : attached) Detach(*e, false);
  rb->entry_ = nullptr;
  bodies.erase(it);
  // Only after the erase, so that BodyFor cannot hand back the body being removed.
  for (ColliderEntry* e : attached) Attach(*e);
}

// Rebuilds the compound from solids and sets the body up afresh from its Rigidbody. Removing and
// adding it again also makes Bullet filter its pairs anew with the new tag.
void WorldImpl::RebuildBody(BodyEntry& b) {
  OnBuilt();
  Rigidbody* rb = b.rigidbody;
  btRigidBody& body = *b.body;
  if (b.inWorld) {
    // The tag still holds the kind from the last build, while isKinematic_ may already have
    // changed. A body turning from dynamic to kinematic thus saves its last velocity.
    if (b.tag.motion == Motion::Dynamic) {
      rb->velocity_ = FromBt(body.getLinearVelocity());
      rb->angularVelocity_ = FromBt(body.getAngularVelocity());
    }
    world.removeRigidBody(&body);
    b.inWorld = false;
  }
  Transform* t = rb->transform();
  const btTransform pose = PoseOf(t);
  const btTransform toBody = pose.inverse();
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
  int32_t excluded = 0;
  uint32_t queryLayers = 0;
  for (ColliderEntry* e : b.solids) {
    // Child poses are relative to the body: with an unrotated body at x = 10 and a collider at x =
    // 12, the child sits at x = 2.
    compound->addChildShape(toBody * PoseOf(e->collider->transform()) * e->built.offset, e->built.shape.get());
    excluded |= e->collider->excludeLayers();
    queryLayers |= 1u << e->layer;
  }
  btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty) : compound.get();
  body.setCollisionShape(shape);
  // Frees the previous compound, so the body has to point at its new shape by now.
  b.compound = std::move(compound);

  const bool kinematic = rb->isKinematic_;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setActivationState(DISABLE_DEACTIVATION);
  } else {
    // Without solids there is no shape to take inertia from. 0.4 times the mass is that of a solid
    // sphere of radius 1, so mass 10 gives 4 on each axis.
    btVector3 inertia(rb->mass_ * 0.4f, rb->mass_ * 0.4f, rb->mass_ * 0.4f);
    if (!b.solids.empty()) b.compound->calculateLocalInertia(rb->mass_, inertia);
    body.setMassProps(rb->mass_, inertia);
    // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, which a body that
    // was kinematic still carries.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  // setMassProps marks a body of zero mass as static. Writing the flags afterwards removes that
  // mark and leaves a kinematic body just kinematic.
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  // Set before addRigidBody, which gives a dynamic body the world's gravity unless this flag is
  // present.
  body.setFlags(rb->useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.setLinearFactor(FactorsOf(rb->constraints_, false));
  body.setAngularFactor(FactorsOf(rb->constraints_, true));
  // Drag is applied in FollowTransforms, so Bullet's own damping stays off.
  body.setDamping(0, 0);
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  SetUpSweep(body, *shape);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  body.setCenterOfMassTransform(pose);

  b.tag = ObjectTag{};
  b.tag.layer = rb->gameObject()->layer();
  b.tag.excluded = excluded;
  // Joins the layers of all solids: colliders on layers 0 and 3 give 9. StaticRayIndex reads it to
  // keep rays on these layers off its short list.
  b.tag.queryLayers = queryLayers;
  b.tag.motion = kinematic ? Motion::Kinematic : Motion::Dynamic;
  b.tag.bodyId = b.id;
  b.tag.hasShape = !b.solids.empty();
  b.tag.body = &b;
  body.setUserPointer(&b.tag);
  world.addRigidBody(&body, 1, kAllGroups);
  b.inWorld = true;
  // Clears gravity the body may still hold from an earlier build.
  if (!rb->useGravity_) body.setGravity(btVector3(0, 0, 0));
  if (kinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // The factor drops saved speed along frozen axes: (3, 2, 1) with FreezePositionY becomes (3,
    // 0, 1).
    body.setLinearVelocity(ToBt(rb->velocity_) * body.getLinearFactor());
    body.setAngularVelocity(ToBt(rb->angularVelocity_) * body.getAngularFactor());
  }
  // Notes the pose just used, so FollowTransforms does not take it for a move by the game.
  b.written.Take(t);
  // Triggers riding on this body keep a copy of its motion, which may have changed here.
  for (auto& [id, e] : colliders)
    if (e->object && e->bodyId == b.id) e->tag.motion = b.tag.motion;
}

// Pairs are filtered when they form, so a changed layer matrix reaches existing ones only by
// taking the object out and adding it again.
void WorldImpl::ReAdd(btCollisionObject* object) {
  world.removeCollisionObject(object);
  world.addCollisionObject(object, 1, kAllGroups);
}

// ---------------------------------------------------------------- the step

void WorldImpl::Step(float dt) {
  if (!(Physics::gravity() == gravity_)) {
    gravity_ = Physics::gravity();
    world.setGravity(ToBt(gravity_));
    for (auto& [id, b] : bodies)
      if (b->inWorld && !b->rigidbody->useGravity_) b->body->setGravity(btVector3(0, 0, 0));
  }
  // Rebuilds come before the poses are followed, so the latter works on the current set of
  // objects.
  PickUpObjectChanges();
  FollowTransforms(dt);
  contacts.BeginStep();
  // With 0 substeps Bullet takes a single step of exactly dt instead of dividing it into fixed
  // ones.
  world.stepSimulation(dt, 0, dt);
  WriteBodies();
  CollectContacts();
  triggerMemo_.EndStep();
  // Comes last, when the transforms hold the new poses and both trigger and solid pairs are
  // recorded.
  contacts.Dispatch();
}

// A collider whose layer or parent changed is rebuilt: a new parent may mean another body to attach to.
void WorldImpl::PickUpObjectChanges() {
  const bool matrixChanged = matrixVersion_ != Physics::layerMatrixVersion();
  matrixVersion_ = Physics::layerMatrixVersion();
  // Neither version moved, so no collider or body has to be looked at.
  if (!matrixChanged && structureVersion_ == GameObject::structureVersion()) return;
  structureVersion_ = GameObject::structureVersion();
  std::vector<ColliderEntry*> changed;
  for (auto& [id, e] : colliders)
    if (e->collider->gameObject()->layer() != e->layer || e->collider->transform()->parent() != e->parent)
      changed.push_back(e.get());
  for (ColliderEntry* e : changed) {
    Detach(*e, true);
    Attach(*e);
  }
  // After a matrix change each body is rebuilt, which renews its pairs; objects outside bodies get
  // the same through ReAdd below.
  for (auto& [id, b] : bodies)
    if (matrixChanged || b->rigidbody->gameObject()->layer() != b->tag.layer) RebuildBody(*b);
  if (!matrixChanged) return;
  for (auto& [id, e] : colliders)
    if (e->object) ReAdd(e->object.get());
}

void WorldImpl::FollowTransforms(float dt) {
  for (auto& [id, bp] : bodies) {
    BodyEntry& b = *bp;
    if (!b.inWorld) continue;
    Transform* t = b.rigidbody->transform();
    btRigidBody& body = *b.body;
    // The transform differs from the pose last exchanged, so the game moved it and its pose wins
    // over Bullet's.
    if (b.written.Differs(t)) {
      const btTransform pose = PoseOf(t);
      body.setWorldTransform(pose);
      // Moved along with the world pose, so Bullet sees a jump and derives no velocity from it for
      // a kinematic body.
      body.setInterpolationWorldTransform(pose);
      if (b.tag.motion == Motion::Dynamic) body.activate(true);
      world.updateSingleAabb(&body);
      b.written.Take(t);
    }
    if (b.tag.motion != Motion::Dynamic || !body.isActive()) continue;
    const Rigidbody* rb = b.rigidbody;
    // Velocity 10 with drag 0.5 and dt 0.02 becomes 9.9. Once drag times dt passes 1 the body
    // stops, rather than turning round.
    if (rb->drag_ > 0) body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - rb->drag_ * dt));
    if (rb->angularDrag_ > 0)
      body.setAngularVelocity(body.getAngularVelocity() * std::max(0.0f, 1.0f - rb->angularDrag_ * dt));
  }
  // Most colliders belong to a body's shape; the ones with an object of their own are listed once per build.
  if (ownObjectsBuilds_ != builds) {
    ownObjects_.clear();
    for (auto& [id, e] : colliders)
      if (e->object) ownObjects_.push_back(e.get());
    ownObjectsBuilds_ = builds;
  }
  for (ColliderEntry* ep : ownObjects_) {
    ColliderEntry& e = *ep;
    Transform* t = e.collider->transform();
    // This covers static colliders the game moved as well as triggers carried along by their
    // body's transform.
    if (!e.pose.Differs(t)) continue;
    e.object->setWorldTransform(PoseOf(t) * e.built.offset);
    world.updateSingleAabb(e.object.get());
    e.pose.Take(t);
  }
}

void WorldImpl::WriteBodies() {
  for (auto& [id, bp] : bodies) {
    BodyEntry& b = *bp;
    // Kinematic bodies are led by their transforms, and sleeping ones have not moved, so neither
    // is written.
    if (!b.inWorld || b.tag.motion != Motion::Dynamic || !b.body->isActive()) continue;
    const btTransform& pose = b.body->getWorldTransform();
    Transform* t = b.rigidbody->transform();
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Taken after the write, so the next FollowTransforms does not feed Bullet's own result back
    // as a move.
    b.written.Take(t);
  }
}

// The body handle stays at its default for a collider without a body.
ContactTracker::Side WorldImpl::SideOf(const ColliderEntry& e) const {
  ContactTracker::Side s;
  s.id = e.id;
  s.collider = e.handle;
  if (e.bodyId != 0)
    if (auto it = bodies.find(e.bodyId); it != bodies.end()) s.body = it->second->handle;
  return s;
}

// Parts whose bounds (margins included, widened a little against rounding) are apart cannot overlap: the exact
// test runs only for the others.
void WorldImpl::TouchIfOverlapping(const btCollisionObject* a, const btCollisionObject* b) {
  constexpr btScalar kSlack = 1e-3f;
  ForEachPart(a, [&](ColliderEntry* ca, const btCollisionShape* sa, const btTransform& ta) {
    btVector3 aLo, aHi;
    sa->getAabb(ta, aLo, aHi);
    ForEachPart(b, [&](ColliderEntry* cb, const btCollisionShape* sb, const btTransform& tb) {
      // A body's compound holds only solids; pairs of two solids are left to the contact
      // manifolds.
      if (!ca->collider->isTrigger() && !cb->collider->isTrigger()) return;
      btVector3 bLo, bHi;
      sb->getAabb(tb, bLo, bHi);
      for (int axis = 0; axis < 3; ++axis)
        if (aLo[axis] > bHi[axis] + kSlack || bLo[axis] > aHi[axis] + kSlack) return;
      // The first id fills the upper 32 bits, so (3, 7) and (7, 3) are different keys. A pair
      // arriving the other way round just misses and is tested again.
      const TriggerMemo::Query q{(uint64_t{ca->id} << 32) | cb->id, sa, &ta, sb, &tb};
      std::optional<bool> overlap = triggerMemo_.Find(q);
      if (!overlap) {
        overlap = TriggerOverlap::Shapes(sa, ta, sb, tb);
        triggerMemo_.Store(q, *overlap);
      }
      if (*overlap) contacts.Touch(SideOf(*ca), SideOf(*cb), true);
    });
  });
}

// Solid pairs come from Bullet's contact manifolds (trigger pairs were recorded during the step).
void WorldImpl::CollectContacts() {
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      // Bullet also keeps points that are still a little apart. Penetrating ones have a negative
      // distance and pass.
      if (p.getDistance() > kTouchDistance) continue;
      ColliderEntry* a = ColliderOf(m->getBody0(), p.m_index0);
      ColliderEntry* b = ColliderOf(m->getBody1(), p.m_index1);
      if (a == nullptr || b == nullptr || a == b) continue;
      // Called once per point, and the points gather on the pair it returns, so a box resting on
      // four corners can add four.
      ContactTracker::Pair& pair = contacts.Touch(SideOf(*a), SideOf(*b), false);
      // Bullet's normal points from body 1 towards body 0; the pair keeps it as its low side sees it.
      const bool aIsLow = pair.low.id == a->id;
      const btVector3 mid = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
      ContactPoint cp;
      cp.point = FromBt(mid);
      // If a has the higher id, a normal of (0, 1, 0) is stored as (0, -1, 0).
      cp.normal = FromBt(aIsLow ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
      cp.separation = p.getDistance();
      pair.contacts.push_back(cp);
    }
  }
}

}  // namespace Platform::physics_detail
