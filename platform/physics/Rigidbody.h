#pragma once
// A body the physics step moves. It is in the world while enabled and its object is active (OnEnable..OnDisable);
// the colliders on its object and its children attach to it (see Collider.h). Disabling it is the same as removing
// it: its colliders become static until it comes back.
//
// Dynamic (the default): gravity, forces and contacts move it; after each physics step its transform is written.
// Moving its transform yourself, or SetPosition / SetRotation, teleports it before the next step and keeps its
// velocity. Kinematic: it follows its transform before each step, pushes dynamic bodies and is never pushed; it
// keeps the velocity it is given as a value but does not move by it.
//
// Setting the velocity, AddForce and WakeUp wake a sleeping body (a body sleeps after resting for 2 s). AddForce does
// nothing to a kinematic body or one out of the world; a velocity set then is kept and used when it moves again.
// Drag slows the body each step: v *= max(0, 1 - drag * dt), the same for angular drag.
// Mass, kinematic, gravity and constraints rebuild the body in the world at once. Setters clamp their inputs.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace Platform {

namespace physics_detail {
struct BodyEntry;
class WorldImpl;
}  // namespace physics_detail

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  float drag() const { return drag_; }
  void SetDrag(float drag);  // at least 0
  float angularDrag() const { return angularDrag_; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  void SetAngularVelocity(Vector3 velocity);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class physics_detail::WorldImpl;
  void Rebuild();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;                            // the value while out of the world or kinematic
  Vector3 angularVelocity_;                     // likewise
  physics_detail::BodyEntry* entry_ = nullptr;  // set by the world while the body is in it
};

}  // namespace Platform
