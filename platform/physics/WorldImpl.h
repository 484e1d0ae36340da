#pragma once
// Internal to platform/physics: the Bullet world and the entries that tie colliders and bodies to Bullet objects.
// Structural changes (a collider or body entering, leaving or changing) are applied to Bullet at once, outside any
// Bullet iteration. Included by the .cpp files of this folder only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/StaticRayIndex.h"
#include "platform/physics/SweepMemo.h"
#include "platform/physics/TriggerMemo.h"

namespace Platform {
class Collider;
class Rigidbody;
}  // namespace Platform

namespace Platform::physics_detail {

struct ColliderEntry {
  uint32_t id = 0;
  Handle<Collider> handle;
  Collider* collider = nullptr;
  BuiltShape built;
  std::unique_ptr<btCollisionObject> object;  // own object: a static collider or a trigger; none for a body's solid
  uint32_t bodyId = 0;                        // the body it is attached to (as a compound child or moving with it)
  int layer = 0;                              // its object's layer when it was built
  const Transform* parent = nullptr;          // its transform's parent when it was built
  ObjectTag tag;
  SeenPose pose;
};

struct BodyEntry {
  uint32_t id = 0;
  Handle<Rigidbody> handle;
  Rigidbody* rigidbody = nullptr;
  btEmptyShape empty;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> solids;  // the compound's children in order (by collider id)
  bool inWorld = false;
  ObjectTag tag;
  SeenPose written;  // the transform's pose when the world last wrote or read it
};

class WorldImpl;

// Hands every pair with a trigger in it to the world's overlap test instead of Bullet's contact generation.
class TriggerAwareDispatcher final : public btCollisionDispatcher {
 public:
  TriggerAwareDispatcher(btCollisionConfiguration* config, WorldImpl* world);

 private:
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  WorldImpl* world_;
};

class WorldImpl {
 public:
  WorldImpl();
  ~WorldImpl();

  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void RebuildCollider(Collider* c);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void RebuildBody(BodyEntry& b);

  void Step(float dt);
  ColliderEntry* ColliderOf(const btCollisionObject* object, int childIndex) const;
  ColliderEntry* FindCollider(const Collider* c) const;
  BodyEntry* FindBody(const Rigidbody* rb) const;
  // Runs inside Bullet's pair iteration: records the overlapping colliders of a trigger pair, raises nothing.
  void TouchIfOverlapping(const btCollisionObject* a, const btCollisionObject* b);

  btDefaultCollisionConfiguration config;
  TriggerAwareDispatcher dispatcher{&config, this};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  std::map<uint32_t, std::unique_ptr<ColliderEntry>> colliders;
  std::map<uint32_t, std::unique_ptr<BodyEntry>> bodies;
  ContactTracker contacts;
  StaticRayIndex staticRays;
  SweepMemo sweeps;
  uint64_t builds = 0;  // bumped whenever a collider or body is built or dropped

 private:
  // A collider or body was built or dropped.
  void OnBuilt();
  BodyEntry* BodyFor(Collider* c) const;
  void Attach(ColliderEntry& e);
  void Detach(ColliderEntry& e, bool rebuildBody);
  void ReAdd(btCollisionObject* object);
  void PickUpObjectChanges();
  void FollowTransforms(float dt);
  void WriteBodies();
  void CollectContacts();
  ContactTracker::Side SideOf(const ColliderEntry& e) const;

  TriggerMemo triggerMemo_;
  std::vector<ColliderEntry*> ownObjects_;  // the colliders with an object of their own, by id
  uint64_t ownObjectsBuilds_ = ~uint64_t{0};  // `builds` when ownObjects_ was listed
  uint32_t matrixVersion_ = 0;
  uint64_t structureVersion_ = ~uint64_t{0};  // GameObject::structureVersion() when changes were last picked up
  Vector3 gravity_;
};

}  // namespace Platform::physics_detail
