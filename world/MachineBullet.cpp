/*
 * Moves the bullet, then tests for contacts at its new position and passes struck characters to
 * ItemStrike. startPos serves twice: as the origin of the range and as the point the blow comes
 * from.
 */
#include "world/MachineBullet.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/ItemStrike.h"
#include "world/WorldTuning.h"

namespace Ombrel::Item {

void MachineBullet::Start() { startPos = transform()->position(); }

void MachineBullet::Update() {
  const float dt = Platform::Time::deltaTime();
  transform()->SetPosition(transform()->position() + transform()->forward() * (speed * dt));
  age_ += dt;
  if (Platform::Vector3::Distance(transform()->position(), startPos) > maxDistance || age_ >= Tuning::kBulletLifetime)
    Platform::Object::Destroy(gameObject());
  for (Platform::Collider* collider : Platform::Physics::OverlapSphere(transform()->position(), radiusCheck, layerContact)) {
    Platform::GameObject* other = collider->gameObject();
    if (ItemStrike::IsPartOf(other, user.get())) continue;
    Contact(other);
    // Whatever is not the owner's stops the bullet, even an object with neither tag, for which
    // Contact does nothing.
    Platform::Object::Destroy(gameObject());
  }
}

void MachineBullet::Contact(Platform::GameObject* other) {
  if (ItemStrike::IsPlayer(other)) {
    ItemStrike::StrikePlayer(other, startPos, effectHit);
    return;
  }
  if (ItemStrike::IsNpc(other)) ItemStrike::StrikeNpc(other, startPos, effectHit);
}

}  // namespace Ombrel::Item
