/*
 * Ties a collider's life to the physics world: enabling adds it, disabling removes it, and changes
 * rebuild it only while it is in there. inWorld_ is only read here; the world, a friend, keeps it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

Collider::~Collider() {
  if (!inWorld_) return;
  // Find may give nullptr, when there is no world left to leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
  // An unchanged value returns early and spares the rebuild.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  RebuildInWorld();
}

void Collider::SetExcludeLayers(int32_t mask) {
  if (excludeLayers_ == mask) return;
  excludeLayers_ = mask;
  RebuildInWorld();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!inWorld_) return nullptr;
  PhysicsWorld* world = PhysicsWorld::Find();
  return world == nullptr ? nullptr : world->AttachedBodyOf(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.RemoveCollider(this);
  // A collider that is merely disabled keeps its pairs, and their exits follow after the next
  // step. One being destroyed will not exist by then, so its exits are raised now.
  if (IsDestroying()) world.EndContactsOf(this);
}

// A collider disabled earlier and destroyed now gets no OnDisable; its pending exits are raised here.
void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->EndContactsOf(this);
}

void Collider::RebuildInWorld() {
  if (!inWorld_) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RebuildCollider(this);
}

}  // namespace Platform
