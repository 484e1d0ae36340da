/*
 * Runs a turret from placement to its last shot. Each active frame refreshes the target, then
 * fires if allowed, then counts the delay down. Permission to fire is the canShoot flag shared
 * with MachineRotate: a search here clears it, and the rotation sets it once the base is on
 * target. SetCanAction has to come first, since canAction starts false and the magazine empty.
 */
#include "world/MachenicCtr.h"

#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/ItemStrike.h"
#include "world/MachineBullet.h"
#include "world/WorldTuning.h"

namespace Ombrel::Item {

void MachenicCtr::SetCanAction(bool newCanAction, Platform::Vector3 pos) {
  canAction = newCanAction;
  currentBullet = numberBullet;
  transform()->SetPositionAndRotation(pos, Platform::Quaternion::identity());
  transform()->SetLocalScale(Platform::Vector3::one());
  // The first shot waits a full fireRate as well, instead of leaving at the moment of placement.
  ResetTimeFire();
  eventShowNumberBullet.Invoke(currentBullet, numberBullet);
  if (!center || !firePoint || bulletTemplate.empty())
    Platform::Log::Warning("turret " + gameObject()->name() + " lacks its centre, fire point or bullet");
}

void MachenicCtr::Update() {
  if (!canAction) return;
  CheckTarget();
  if ((target || isShooting) && canShoot && fireCountdown <= 0.0f) Shoot();
  if (fireCountdown > 0.0f) fireCountdown -= Platform::Time::deltaTime();
}

// Without a centre the turret has nothing to measure from: it holds no target and never fires.
void MachenicCtr::CheckTarget() {
  if (isShooting) return;
  if (!center) {
    target = nullptr;
    return;
  }
  if (target) {
    // With the default ring of 1 to 10, a target at 10.5 is dropped here and the search below
    // looks for another in the same frame.
    const float distance = Platform::Vector3::Distance(center->position(), target->position());
    if (target->gameObject()->IsDestroying() || distance > rangeMax || distance < rangeMin) target = nullptr;
  }
  if (!target || currentTimeChange <= 0.0f) target = SearchTarget();
  currentTimeChange -= Platform::Time::deltaTime();
}

// The last qualifying collider in query order wins. A collider qualifies inside the same ring that keeps a held
// target, so a character found here is not dropped again on the next frame.
Platform::Transform* MachenicCtr::SearchTarget() {
  // Cleared even if the search returns the target already held, so a change of target can't be
  // followed by a shot before the base has turned.
  canShoot = false;
  const Platform::Vector3 from = center->position();
  Platform::Transform* found = nullptr;
  for (Platform::Collider* collider : Platform::Physics::OverlapSphere(from, rangeMax, layerTarget)) {
    Platform::GameObject* other = collider->gameObject();
    if (other->IsDestroying() || IsUserOrPart(other)) continue;
    const float distance = Platform::Vector3::Distance(from, other->transform()->position());
    if (distance >= rangeMin && distance <= rangeMax) found = other->transform();
  }
  if (found != nullptr) currentTimeChange = timeChangeTarget;
  return found;
}

void MachenicCtr::Shoot() {
  currentBullet -= 1;
  if (firePoint && !bulletTemplate.empty()) {
    const Platform::Quaternion look = Platform::Quaternion::LookRotation(firePoint->forward());
    if (Platform::GameObject* bullet = Platform::Instantiate(bulletTemplate, firePoint->position(), look)) {
      // Set before activation, so that the bullet's contact test can leave the owner out from its
      // first frame.
      if (auto* ctr = bullet->GetComponent<MachineBullet>()) ctr->user = user;
      bullet->SetActive(true);
    }
  }
  eventShowNumberBullet.Invoke(currentBullet, numberBullet);
  if (currentBullet > 0) {
    ResetTimeFire();
    return;
  }
  // Stops Update during the delay before destruction; otherwise the turret would go on firing with
  // an empty magazine.
  canAction = false;
  Platform::Object::Destroy(gameObject(), Tuning::kTurretDestroyDelay);
}

}  // namespace Ombrel::Item
