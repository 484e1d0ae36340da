#pragma once
// The physics world of the running engine, an EngineSystem (Engine::current().GetSystem<PhysicsWorld>()). Each fixed
// step, after every FixedUpdate, OnPhysicsStep:
//   1. picks up colliders whose object changed layer or parent, and a changed layer matrix (re-filtering pairs);
//   2. brings bodies in line with their transforms: a dynamic body whose transform was moved is teleported there,
//      kinematic bodies and colliders without a body follow their transforms; drag is applied;
//   3. steps Bullet once by the fixed step;
//   4. writes every awake dynamic body's pose into its transform;
//   5. raises the contact callbacks described in Collider.h.
// Colliders and bodies register themselves (OnEnable / OnDisable); game code only uses Physics, Rigidbody and the
// colliders. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;
class Rigidbody;

namespace physics_detail {
class WorldImpl;
}

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& Get();
  static PhysicsWorld* Find();  // nullptr when no engine runs or the world was never made

  void OnPhysicsStep(float dt) override;

  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, RaycastHit* hit);
  // Which colliders a sweep may meet (see Physics::SphereCast).
  struct SweepFilter {
    int32_t layerMask;
    QueryTriggerInteraction triggers;
    int asLayer;
    bool Meets(const Collider& collider, int layer) const;
  };
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const SweepFilter& filter,
                  RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int32_t layerMask);

  size_t touchingPairCount() const;

  // Registration, used by Collider and Rigidbody.
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void RebuildCollider(Collider* collider);
  void EndContactsOf(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  void RebuildBody(Rigidbody* body);
  Rigidbody* AttachedBodyOf(const Collider* collider) const;

  physics_detail::WorldImpl& impl() { return *impl_; }

 private:
  bool SweepSphere(Vector3 origin, float radius, Vector3 dir, float length, const SweepFilter& filter,
                   RaycastHit& hit);

  std::unique_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace Platform
