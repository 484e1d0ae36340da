/*
 * Turns the base first, then the head, and tests the aim on the base's new heading. It only grants
 * canShoot; MachenicCtr takes it back with each search. For a reversed model scaleRotate is -1,
 * which flips both the direction to turn to and the facing used in the aim test.
 */
#include "world/MachineRotate.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/WorldTuning.h"

namespace Ombrel::Item {

namespace {

constexpr float kFlatEpsilon = 1e-4f;

Platform::Vector3 Flat(Platform::Vector3 v) { return Platform::Vector3(v.x, 0.0f, v.z); }

}  // namespace

void MachineRotate::Start() { scaleRotate = isReverce ? -1.0f : 1.0f; }

void MachineRotate::Update() {
  MachenicCtr* turret = ctr.get();
  if (turret == nullptr || !turret->canAction || !turret->target || !turret->center) return;
  const Platform::Vector3 aim = turret->target->position();
  // Slerp takes this as a share of the remaining turn, so the motion slows near the target: at
  // speed 5 and a 0.02 s frame it is 0.1, and 90 degrees left on level ground become 81.
  const float step = Platform::Time::deltaTime() * rotationSpeed;
  TurnBase(turret->center.get(), aim, step);
  if (turret->head) TurnHead(turret->head.get(), aim, step);
  if (!turret->canShoot && IsAimed(turret->center.get(), aim)) turret->canShoot = true;
}

void MachineRotate::TurnBase(Platform::Transform* base, Platform::Vector3 aim, float step) {
  const Platform::Vector3 look = (aim - base->position()) * scaleRotate;
  if (look.magnitude() < kFlatEpsilon) return;
  const Platform::Quaternion turned =
      Platform::Quaternion::Slerp(base->rotation(), Platform::Quaternion::LookRotation(look), step);
  const float yaw = turned.eulerAngles().y;
  base->SetEulerAngles(Platform::Vector3(0.0f, yaw, 0.0f));
  EventRotate.Invoke(yaw);
}

void MachineRotate::TurnHead(Platform::Transform* head, Platform::Vector3 aim, float step) {
  const Platform::Vector3 raised = aim - head->position() + Platform::Vector3(0.0f, Tuning::kTurretHeadRaise, 0.0f);
  const Platform::Vector3 look = raised * scaleRotate;
  if (look.magnitude() < kFlatEpsilon) return;
  const Platform::Quaternion turned =
      Platform::Quaternion::Slerp(head->rotation(), Platform::Quaternion::LookRotation(look), step);
  // Only the pitch is kept; local yaw is zero, so the head takes its heading from its parent.
  head->SetLocalEulerAngles(Platform::Vector3(turned.eulerAngles().x, 0.0f, 0.0f));
}

bool MachineRotate::IsAimed(const Platform::Transform* base, Platform::Vector3 aim) const {
  const Platform::Vector3 facing = Flat(base->forward() * scaleRotate);
  const Platform::Vector3 wanted = Flat((aim - base->position()).normalized());
  // A target straight above or below has no heading to compare; it counts as aimed, or the turret
  // would never fire at it.
  if (facing.magnitude() < kFlatEpsilon || wanted.magnitude() < kFlatEpsilon) return true;
  return Platform::Vector3::Angle(facing, wanted) < Tuning::kTurretAimDegrees;
}

}  // namespace Ombrel::Item
