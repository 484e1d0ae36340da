/*
 * Both functions are stateless: the query returns unowned pointers in the order the overlap
 * reports them, and the push acts on one character at a time.
 */
#include "world/HandlePhysicItem.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Ombrel::Item {

std::vector<Utils::ICharactor*> HandlePhysicItem::GetCharactorAroundArea(Platform::Vector3 position, float radius,
                                                                         const Platform::GameObject* user) {
  std::vector<Utils::ICharactor*> found;
  for (Platform::Collider* collider : Platform::Physics::OverlapSphere(position, radius, Platform::Physics::AllLayers)) {
    const Platform::GameObject* other = collider->gameObject();
    if (other == user) continue;
    // Only components on the collider's own object are considered; scenery and other objects
    // without the interface drop out here.
    if (auto* charactor = other->GetComponent<Utils::ICharactor>()) found.push_back(charactor);
  }
  return found;
}

void HandlePhysicItem::AddForceKnockBack(Utils::ICharactor* charactor, Platform::Vector3 force) {
  if (charactor == nullptr || !charactor->CanAddForceKnockBack()) return;
  Platform::Rigidbody* rb = charactor->GetRig();
  if (rb == nullptr) return;
  // Clearing the velocity first makes the push depend on the force alone, not on how the body was
  // moving before.
  rb->SetVelocity(Platform::Vector3::zero());
  rb->AddForce(force, Platform::ForceMode::Impulse);
}

}  // namespace Ombrel::Item
