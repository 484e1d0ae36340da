#pragma once
// Base of every collider. A collider takes part in physics while it is enabled and its object is active in the
// hierarchy: it enters the world at OnEnable and leaves it at OnDisable; every query and step sees that at once.
//
// Attachment, decided when the collider or a Rigidbody enters the world, and again before the next physics step
// when the collider's object gets another parent: a collider belongs to the nearest Rigidbody on its own object or a
// parent object, when that Rigidbody is in the world (a MeshCollider never attaches). Solid colliders of one body
// form one compound body and keep the offset they had from it when they were attached. An attached trigger moves
// with its own transform, so with the body, and never pushes anything. A collider without a body is static: it
// follows its transform before each physics step (allowed, but not meant to happen every step).
//
// Which pairs can touch: the layer matrix (Physics::IgnoreLayerCollision) must allow the two layers, neither
// collider may list the other's layer in its excluded layers, they may not belong to the same body, and one side
// must move: a dynamic Rigidbody for two solid colliders, any Rigidbody when a trigger is involved. A trigger and a
// solid on a layer unheard by triggers (Physics::SetLayersUnheardByTriggers) never pair; two triggers still do. A compound body
// is filtered with its Rigidbody object's layer and the union of its solid colliders' excluded layers; queries test
// every collider by its own object's layer.
//
// Contacts: after each physics step the world compares the touching pairs with the previous step's, pairs keyed by
// the two colliders' instance ids. A pair with a trigger in it touches while the two shapes overlap; two solid
// colliders touch while Bullet keeps a contact point between them closer than 1 cm. The world then raises, on every
// awake behaviour (enabled or not) of each collider's object and of the object of the body it is attached to:
// OnTriggerExit / OnCollisionExit for the pairs that ended, then OnTriggerEnter / OnCollisionEnter for the new ones,
// pair by pair in the order of the lower, then the higher id, the lower id's side first. Nothing is raised while
// Bullet iterates.
//
// Ending contacts so that none dangles (every enter is matched by exactly one exit):
//   - disabling a collider, deactivating its object or changing it so the pair can no longer touch: the exit comes
//     after the next physics step, while the collider still exists;
//   - destroying a collider or its object: the exit is raised at once when it is destroyed (in the end-of-frame
//     destroy pass), while both sides still exist; a pair whose exit was still pending is closed the same way.
// Any callback may destroy, disable or move either side. Pointers handed to a callback are valid during it; keep a
// Handle to hold on to anything.
//
// Setters (trigger flag, excluded layers, sizes) rebuild the collider in the world at once, reading the object's
// scale again; a changed layer or parent of the object is picked up before the next physics step.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class Rigidbody;
namespace physics_detail {
class WorldImpl;
}

class Collider : public Behaviour {
 public:
  enum class ShapeKind { Box, Sphere, Capsule, Mesh };
  // What the world builds from: sizes in the collider's own (unscaled) space; the world applies the lossy scale.
  struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Vector3 size = Vector3::one();                   // box: full size
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule: end to end, caps included
    int direction = 1;                               // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // mesh: triangles in the collider's space
    const std::vector<int32_t>* indices = nullptr;
  };

  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Layers this collider never touches, whatever the layer matrix says (bit n for layer n).
  int32_t excludeLayers() const { return excludeLayers_; }
  void SetExcludeLayers(int32_t mask);

  // The body this collider belongs to while it is in the world, else nullptr.
  Rigidbody* attachedRigidbody() const;
  bool inWorld() const { return inWorld_; }

  virtual Shape DescribeShape() const = 0;
  virtual bool CanAttachToBody() const { return true; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses call this after a size change.
  void RebuildInWorld();

 private:
  friend class PhysicsWorld;
  friend class physics_detail::WorldImpl;
  bool isTrigger_ = false;
  int32_t excludeLayers_ = 0;
  bool inWorld_ = false;
};

}  // namespace Platform
