/*
 * Walks a physics body along navigation mesh corners by setting its velocity and rotation. MoveTo
 * stores the target and callback; each FixedUpdate then tests for arrival, refreshes the path,
 * steers and checks for lack of progress. Steer chooses currentDestination, which the heading, the
 * stuck check and the recovery then use, so it has to run before CheckStuck. A move ends through
 * Arrive, which runs the callback, or through StopMoving, which drops it.
 */
#include "world/EntityMovement.h"

#include <algorithm>
#include <cmath>

#include "world/IStuckRecoveryHome.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPathFinder.h"
#include "platform/physics/Physics.h"
#include "state/LayerName.h"

namespace Ombrel::NPC {

using Platform::Quaternion;
using Platform::Vector3;

namespace {

// Degrees between two orientations; a pair so close that |dot| exceeds 0.999999 counts as the same.
float AngleBetween(Quaternion a, Quaternion b) {
  // A quaternion and its negative describe the same orientation, hence the absolute value. A dot
  // of 0.7071 gives acos 45 degrees, doubled to 90.
  const float dot = std::fabs(Quaternion::Dot(a, b));
  if (dot > 0.999999f) return 0.0f;
  return std::acos(std::min(dot, 1.0f)) * 2.0f * Platform::Mathf::Rad2Deg;
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void EntityMovement::Awake() {
  agent = GetComponent<Platform::NavMeshAgent>();
  rb = GetComponent<Platform::Rigidbody>();
  if (agent) {
    agent->obstacleAvoidanceType = obstacleAvoidanceType;
    // The agent must not write the transform, because the rigid body moves it and the two would
    // work against each other.
    agent->updatePosition = false;
    agent->updateRotation = false;
  }
  if (rb) {
    rb->SetIsKinematic(false);
    // Contacts cannot turn the body this way; Steer sets its rotation explicitly.
    rb->SetFreezeRotation(true);
  }
}

// A new order replaces the one in progress, whose callback is dropped without being called.
void EntityMovement::MoveTo(Vector3 destination, std::function<void()> onReached) {
  targetDestination = destination;
  currentDestination = destination;
  isMovingToDestination = true;
  destinationReached = false;
  onDestinationReached = std::move(onReached);
  currentPathIndex = 0;
  RefreshPath();
}

void EntityMovement::MoveTo(Vector3 destination, float speed, std::function<void()> onReached) {
  moveSpeed = speed;
  MoveTo(destination, std::move(onReached));
}

void EntityMovement::StopMoving() {
  isMovingToDestination = false;
  destinationReached = false;
  if (rb) rb->SetVelocity(Vector3::zero());
  pathPoints.clear();
  onDestinationReached = nullptr;
}

bool EntityMovement::IsAtDestination() const {
  if (destinationReached) return true;
  if (Vector3::Distance(BodyPosition(), currentDestination) > stoppingDistance) return false;
  if (!isMovingToDestination) return true;
  // Being close is not enough while a move is running: the body must also have slowed below
  // kMovingSpeed.
  return BodySpeed() < kMovingSpeed;
}

bool EntityMovement::IsMoving() const { return isMovingToDestination && BodySpeed() >= kMovingSpeed; }

void EntityMovement::FixedUpdate() {
  if (!isMovingToDestination) return;
  // The distance includes height, so a body directly below its target has not arrived. The test
  // precedes the rigid body check, so arrival works without one.
  if (Vector3::Distance(BodyPosition(), targetDestination) <= destinationReachedThreshold) {
    Arrive();
    return;
  }
  if (!rb) return;
  RefreshPath();
  Steer();
  CheckStuck();
}

void EntityMovement::Arrive() {
  destinationReached = true;
  isMovingToDestination = false;
  if (rb) rb->SetVelocity(Vector3::zero());
  pathPoints.clear();
  if (!onDestinationReached) return;
  // The callback is moved out and the member cleared before the call, so a callback that starts a
  // new MoveTo keeps the callback it has just set.
  std::function<void()> callback = std::move(onDestinationReached);
  onDestinationReached = nullptr;
  callback();
}

// Asked again every step, so the body always steers for the first corner after its own position. The memo spares
// the searches a step in the same polygon towards the same target would repeat; the corners are drawn afresh.
void EntityMovement::RefreshPath() {
  bool found = false;
  Platform::NavMeshPathFinder::CalculatePath(BodyPosition(), targetDestination, Platform::NavMesh::AllAreas, pathMemo_,
                                             [this, &found](const Platform::NavMeshPathResult& result) {
                                               if (!result.success || result.corners.empty()) return;
                                               pathPoints = result.corners;
                                               // Corner 0 is where the path starts, so walking
                                               // begins at corner 1 unless there is only one.
                                               currentPathIndex = pathPoints.size() >= 2 ? 1 : 0;
                                               found = true;
                                             });
  if (found) return;
  // Without a path the target itself becomes the single corner and the body heads straight for it.
  pathPoints.assign(1, targetDestination);
  currentPathIndex = 0;
}

void EntityMovement::Steer() {
  if (pathPoints.empty()) {
    MoveDirectly();
    return;
  }
  const Vector3 position = BodyPosition();
  const int count = static_cast<int>(pathPoints.size());
  if (currentPathIndex < count) {
    currentDestination = pathPoints[static_cast<size_t>(currentPathIndex)];
    if (Vector3::Distance(position, currentDestination) <= stoppingDistance) {
      // A corner within stoppingDistance is passed in the same step, so the body does not halt at
      // it. With two corners the index goes from 1 to 2, and the final target takes over below.
      ++currentPathIndex;
      if (currentPathIndex < count) currentDestination = pathPoints[static_cast<size_t>(currentPathIndex)];
    }
  }
  if (currentPathIndex >= count) currentDestination = targetDestination;

  // The direction is normalised before its height is removed, so a slope shortens it: a corner 3 m
  // ahead and 4 m up gives 0.6, and the body moves horizontally at 0.6 of moveSpeed.
  const Vector3 heading = FlatHeading();
  const Vector3 velocity = rb->velocity();
  if (heading.sqrMagnitude() < 0.001f) {
    // The vertical speed is kept here and below, so gravity goes on acting while the body stands
    // or turns.
    rb->SetVelocity({0.0f, velocity.y, 0.0f});
    return;
  }
  const Quaternion wanted = Quaternion::LookRotation(heading);
  const Quaternion current = transform()->rotation();
  // The angle is measured before this step's turn. Until it drops below kWalkAngle the body turns
  // on the spot and does not walk off sideways.
  const bool mayWalk = AngleBetween(wanted, current) < kWalkAngle;
  rb->SetRotation(Quaternion::Slerp(current, wanted, rotationSpeed * Platform::Time::deltaTime()));
  if (!mayWalk) {
    rb->SetVelocity({0.0f, velocity.y, 0.0f});
    return;
  }
  const int floorLayer = Platform::LayerMask::NameToLayer(Utils::LayerName::LAYER_FLOOR);
  // A floor box hit just ahead is taken as a step, and the body is lifted while it moves forward.
  // The layer test comes first because a negative layer cannot be used as a shift count.
  const bool stepAhead =
      floorLayer >= 0 && Platform::Physics::Raycast(position + Vector3::up() * kStepRayHeight, heading.normalized(),
                                                    kStepRayLength, 1 << floorLayer);
  const float vertical = stepAhead ? kStepUpSpeed : velocity.y;
  rb->SetVelocity({heading.x * moveSpeed, vertical, heading.z * moveSpeed});
}

void EntityMovement::MoveDirectly() {
  const Vector3 heading = (currentDestination - BodyPosition()).normalized();
  if (heading == Vector3::zero()) return;
  rb->SetRotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(heading),
                                    rotationSpeed * Platform::Time::deltaTime()));
  rb->SetVelocity(heading * moveSpeed);
}

void EntityMovement::CheckStuck() {
  if (!isMovingToDestination) return;
  // A body knocked off the city or through its floor falls for ever and never stands still long enough to count as
  // stuck; once it is far below where it is going it is recovered at once, as a stuck one would be.
  if (BodyPosition().y < targetDestination.y - kFallenDepth) {
    RecoverFromStuck();
    return;
  }
  if (BodySpeed() < kStuckSpeed) {
    // A body turning on the spot is slow on purpose, so its time does not count towards being
    // stuck.
    const Vector3 heading = FlatHeading();
    const bool turningInPlace = heading.sqrMagnitude() >= 0.001f &&
                                AngleBetween(Quaternion::LookRotation(heading), transform()->rotation()) > kWalkAngle;
    if (turningInPlace) {
      stuckTimer = 0.0f;
      return;
    }
  }
  const Vector3 position = BodyPosition();
  // stuckPosition is an anchor that moves only when the body gets farther away than the threshold,
  // so jittering around one place still adds up as stuck time.
  if (Vector3::Distance(position, stuckPosition) <= stuckDetectionThreshold) {
    stuckTimer += Platform::Time::fixedDeltaTime();
    if (stuckTimer > stuckDetectionTime && !isStuck) {
      isStuck = true;
      RecoverFromStuck();
    }
    return;
  }
  stuckPosition = position;
  stuckTimer = 0.0f;
  isStuck = false;
}

void EntityMovement::RecoverFromStuck() {
  if (RecoverHome()) return;
  if (rb) rb->SetVelocity(Vector3::zero());
  // Recovery jumps past the corner being approached: with three corners and index 1 the body lands
  // on corner 2, and with index 2 it lands on currentDestination.
  const size_t next = static_cast<size_t>(currentPathIndex) + 1;
  PlaceBody(next < pathPoints.size() ? pathPoints[next] : currentDestination);
  stuckTimer = 0.0f;
  isStuck = false;
}

// A rival's third recovery in its life sends it home; the first two nudge it along like anyone else.
bool EntityMovement::RecoverHome() {
  IStuckRecoveryHome* home = GetComponent<IStuckRecoveryHome>();
  if (home == nullptr || !home->HasHome()) return false;
  // Only bodies with a home reach this count; until the limit is met, false lets the caller do the
  // ordinary nudge.
  if (++countStuck < kStuckRecoveriesToGoHome) return false;
  countStuck = 0;
  const Vector3 returnPoint = home->HomeReturnPoint();
  KT52::NPC::IHomeMemory* blackboard = home->HomeBlackboard();
  // Stopping first discards the old target, so the body does not set off for it again from home.
  StopMoving();
  PlaceBody(returnPoint);
  if (blackboard != nullptr) blackboard->OnSentHome();
  stuckTimer = 0.0f;
  isStuck = false;
  // Called last, so a move started from this hook is not cancelled by the clean-up above.
  home->OnSentHome();
  return true;
}

Vector3 EntityMovement::FlatHeading() const { return Flat((currentDestination - BodyPosition()).normalized()); }

Vector3 EntityMovement::BodyPosition() const { return transform()->position(); }

float EntityMovement::BodySpeed() const { return rb ? rb->velocity().magnitude() : 0.0f; }

void EntityMovement::PlaceBody(Vector3 position) {
  // BodyPosition reads the transform, so it is set along with the rigid body to make the new place
  // count at once.
  if (rb) rb->SetPosition(position);
  transform()->SetPosition(position);
}

}  // namespace Ombrel::NPC
