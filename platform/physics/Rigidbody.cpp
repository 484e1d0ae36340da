/*
 * Keeps a body's settings and carries changes over to its Bullet body while the world holds an
 * entry for it. Mass, gravity, kinematic and constraint changes go through Rebuild, while
 * velocities, forces and poses act on the Bullet body directly. OnEnable and OnDisable register
 * with PhysicsWorld, which sets entry_, the pointer tested before Bullet is touched. Settings and
 * velocities are stored in members too, so they survive being set out of the world; forces do not.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldImpl.h"

namespace Platform {

using namespace physics_detail;

namespace {

btRigidBody* DynamicBodyOf(BodyEntry* entry) {
  // A kinematic body gives null just like an absent one, so velocity and force calls treat both
  // alike.
  if (entry == nullptr || !entry->inWorld || entry->tag.motion != Motion::Dynamic) return nullptr;
  return entry->body.get();
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (entry_ == nullptr) return;
  // Find and not Get, because the engine may already be gone when the object is destroyed.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

void Rigidbody::Rebuild() {
  if (entry_ == nullptr) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RebuildBody(this);
}

void Rigidbody::SetMass(float mass) {
  // The floor stays above zero because Bullet takes a mass of 0 to mean a static body.
  mass_ = std::max(mass, 1e-7f);
  Rebuild();
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  Rebuild();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  Rebuild();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Touches the FreezeRotation bits alone, so other constraints survive.
  const auto bits = static_cast<uint32_t>(constraints_);
  const auto rot = static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints>(freeze ? (bits | rot) : (bits & ~rot)));
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* b = DynamicBodyOf(entry_)) return FromBt(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  btRigidBody* b = DynamicBodyOf(entry_);
  if (b == nullptr) return;
  // The factor removes motion along locked axes: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0,
  // 0). velocity_ keeps the full value.
  b->setLinearVelocity(ToBt(velocity) * b->getLinearFactor());
  b->activate(true);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  angularVelocity_ = velocity;
  btRigidBody* b = DynamicBodyOf(entry_);
  if (b == nullptr) return;
  b->setAngularVelocity(ToBt(velocity) * b->getAngularFactor());
  b->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = DynamicBodyOf(entry_);
  if (b == nullptr) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 2 on mass
      // 5 applies a force of 10.
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->applyCentralImpulse(f * mass_);
      break;
  }
  b->activate(true);
}

Vector3 Rigidbody::position() const {
  // Bullet's pose wins while in the world, so a transform moved directly shows here only after the
  // world has picked it up.
  if (entry_ != nullptr && entry_->inWorld) return FromBt(entry_->body->getWorldTransform().getOrigin());
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (entry_ != nullptr && entry_->inWorld) return FromBt(entry_->body->getWorldTransform().getRotation());
  return transform()->rotation();
}

// Moving the transform is what teleports a body; the world picks it up before the next step. Doing it here as well
// lets queries made before that step see the body where it was put.
void Rigidbody::SetPosition(Vector3 position) {
  transform()->SetPosition(position);
  if (entry_ == nullptr || !entry_->inWorld) return;
  btTransform pose = entry_->body->getWorldTransform();
  pose.setOrigin(ToBt(transform()->position()));
  entry_->body->setWorldTransform(pose);
  // The interpolation pose has to move along, or Bullet would still interpolate from the old
  // place.
  entry_->body->setInterpolationWorldTransform(pose);
  if (entry_->tag.motion == Motion::Dynamic) entry_->body->activate(true);
  // Refreshes the broadphase box; without it a query before the next step would look for the body
  // where it used to be.
  PhysicsWorld::Get().impl().world.updateSingleAabb(entry_->body.get());
  entry_->written.Take(transform());
}

void Rigidbody::SetRotation(Quaternion rotation) {
  transform()->SetRotation(rotation);
  if (entry_ == nullptr || !entry_->inWorld) return;
  btTransform pose = entry_->body->getWorldTransform();
  pose.setRotation(ToBt(transform()->rotation()));
  entry_->body->setWorldTransform(pose);
  entry_->body->setInterpolationWorldTransform(pose);
  if (entry_->tag.motion == Motion::Dynamic) entry_->body->activate(true);
  // Turning can change the box even though the origin stays put.
  PhysicsWorld::Get().impl().world.updateSingleAabb(entry_->body.get());
  entry_->written.Take(transform());
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = DynamicBodyOf(entry_);
  // A resting body that Bullet has not yet put to sleep counts as awake, and one that is kinematic
  // or out of the world gives false.
  return b != nullptr && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = DynamicBodyOf(entry_)) b->activate(true);
}

}  // namespace Platform
