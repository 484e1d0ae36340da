// GameUtils: the knockback helpers that push rigid bodies.
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "state/GameUtils.h"

namespace Ombrel::Utils {

using Platform::Vector3;

// The body only receives the push here; its own position is not read, so the caller's two points
// alone decide the direction.
void GameUtils::ForceKnockback(Platform::Rigidbody* rb, Vector3 target, Vector3 source, bool isPush,
                               float multiForce) {
  if (rb == nullptr) return;
  rb->AddForce(GetKnockbackImpulse(target, source, isPush, multiForce), Platform::ForceMode::Impulse);
}

void GameUtils::ForceKnockback(Platform::Transform* originForce, Platform::Transform* target, float force) {
  if (originForce == nullptr || target == nullptr) return;
  auto* rb = target->gameObject()->GetComponent<Platform::Rigidbody>();
  if (rb == nullptr) return;
  // Offset from the origin to the body. Points closer than 0.00001 count as the same and give no
  // push.
  Vector3 d = rb->position() - originForce->position();
  Vector3 direction = d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
  // Height is dropped after normalising, so a height difference shortens the push: offset (3, 4,
  // 0) becomes (0.6, 0.8, 0), then 0.6 of the force along x.
  direction.y = 0.0f;
  rb->AddForce(direction * force, Platform::ForceMode::Impulse);
}

}  // namespace Ombrel::Utils
