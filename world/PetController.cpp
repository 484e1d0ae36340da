/*
 * Steers a pet through a small state machine that runs once per frame. Following turns into idling
 * or wandering through Rest, and both return through BackToFollowing. One timer serves all three
 * states: it ends a rest, and while following it holds off the next one. The walking itself is
 * left to EntityMovement, which gets its orders through MoveTo and StopMoving.
 */
#include "world/PetController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "world/PetConstants.h"

namespace Ombrel::NPC {

using Platform::Vector3;
namespace T = Tuning;

void PetController::Init(Platform::Transform* owner) {
  _owner = owner;
  // Without this the first frame would compare the owner with an unset position and could take a
  // standing owner for a moving one.
  if (owner != nullptr) _lastPlayerPos = owner->position();
}

void PetController::Start() {
  _movement = GetComponent<EntityMovement>();
  if (EntityMovement* movement = _movement.get()) {
    movement->moveSpeed = moveSpeed;
    movement->stoppingDistance = minDistanceToPlayer;
    movement->wanderRadius = wanderRadius;
  }
  _animator = GetComponentInChildren<Platform::Animator>();
  if (auto* body = GetComponent<Platform::Rigidbody>()) body->SetVelocity(Vector3::zero());
}

void PetController::SetAnim(float speed) {
  if (Platform::Animator* animator = _animator.get()) animator->SetFloat(kAnimForward, speed);
}

void PetController::StartWandering() {
  Platform::Transform* owner = _owner.get();
  EntityMovement* movement = _movement.get();
  if (owner == nullptr || movement == nullptr) return;
  const Vector3 offset = Platform::Random::insideUnitSphere() * wanderRadius;
  const Vector3 center = owner->position();
  // Only x and z of the random offset count; the height is the pet's own.
  const Vector3 point{center.x + offset.x, transform()->position().y, center.z + offset.z};
  movement->MoveTo(point, moveSpeed * T::kPetWanderFactor, nullptr);
}

void PetController::CallPet() {
  _currentState = PetState::FollowingPlayer;
  // With the timer at zero the pet may rest as soon as it is close to a still owner, without the
  // usual 5 to 10 s of following.
  _stateTimer = 0.0f;
  Platform::Transform* owner = _owner.get();
  if (owner == nullptr) return;
  if (EntityMovement* movement = _movement.get())
    movement->MoveTo(owner->position(), moveSpeed * T::kPetRunFactor, nullptr);
}

void PetController::UpdatePetState() {
  Platform::Transform* owner = _owner.get();
  if (owner == nullptr) return;
  const Vector3 ownerPosition = owner->position();
  const float distance = Vector3::Distance(transform()->position(), ownerPosition);
  _stateTimer -= Platform::Time::deltaTime();
  switch (_currentState) {
    case PetState::Idle:
      UpdateIdle(distance);
      break;
    case PetState::Wandering:
      UpdateWandering(distance);
      break;
    case PetState::FollowingPlayer:
      UpdateFollowing(distance, ownerPosition);
      break;
  }
  ClampToFloor();
  // Stored after the state update, because UpdateFollowing measures the owner's step against the
  // previous frame's position.
  _lastPlayerPos = ownerPosition;
}

void PetController::UpdateIdle(float distance) {
  if (distance > maxDistanceToPlayer || _stateTimer <= 0.0f) BackToFollowing(T::kAnimRest);
}

void PetController::UpdateWandering(float distance) {
  if (distance > maxDistanceToPlayer || _stateTimer <= 0.0f) {
    BackToFollowing(T::kAnimWalk);
    return;
  }
  if (EntityMovement* movement = _movement.get(); movement != nullptr && movement->IsAtDestination())
    StartWandering();
}

void PetController::UpdateFollowing(float distance, Vector3 ownerPosition) {
  const bool ownerStill = Vector3::Distance(ownerPosition, _lastPlayerPos) < T::kPetOwnerStillMoved;
  if (distance <= minDistanceToPlayer && ownerStill && _stateTimer <= 0.0f) {
    Rest();
    return;
  }
  // Between the two distances, say at 3 with the defaults 1.5 and 5, no new order is given and the
  // last move simply goes on.
  if (distance <= maxDistanceToPlayer) return;
  if (EntityMovement* movement = _movement.get())
    movement->MoveTo(ownerPosition, moveSpeed * T::kPetRunFactor, nullptr);
  SetAnim(T::kAnimRun);
}

void PetController::Rest() {
  // With idleChance 0.8 a draw of 0.9 means wandering and 0.5 means idling, so about one rest in
  // five is a wander. No point is chosen here: UpdateWandering does that once the mover is at its
  // destination.
  if (Platform::Random::value() > idleChance) {
    _currentState = PetState::Wandering;
    _stateTimer = wanderInterval;
    SetAnim(T::kAnimWalk);
    return;
  }
  _currentState = PetState::Idle;
  _stateTimer = Platform::Random::Range(T::kPetIdleMin, T::kPetIdleMax);
  if (EntityMovement* movement = _movement.get()) movement->StopMoving();
  SetAnim(T::kAnimRest);
}

void PetController::BackToFollowing(float forward) {
  _stateTimer = Platform::Random::Range(T::kPetFollowMin, T::kPetFollowMax);
  SetAnim(forward);
  _currentState = PetState::FollowingPlayer;
}

void PetController::ClampToFloor() {
  const Vector3 position = transform()->position();
  if (position.y >= T::kPetFloorLimit) return;
  // A pet at 16.5 is put at 17.1, slightly above the limit, so that it does not fall under the
  // test again at once.
  transform()->SetPosition({position.x, T::kPetFloorHeight, position.z});
}

}  // namespace Ombrel::NPC
