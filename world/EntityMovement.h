#pragma once
// Moves a physics body to a destination over the navigation mesh: rivals, pets and bots walk with it. It sits on the
// walker's object next to a Rigidbody (required while moving) and an optional NavMeshAgent, which only carries the
// avoidance setting. Every fixed step while a move is under way it asks the path again from the body's position,
// steers by setting the body's velocity (turning in place while the heading is 30 degrees or more off), lifts the
// body over a step a short ray finds on the "Floor" layer, and watches for being stuck.
//
// Arrival comes once: within destinationReachedThreshold of the destination the move ends, the velocity is zeroed
// and the callback is cleared, then called; it may start a new move or destroy the walker. A new MoveTo or StopMoving
// drops a pending callback without calling it. A failed path query never stops a move: the body steers straight for
// the destination. Stuck for stuckDetectionTime within stuckDetectionThreshold of one spot, the body is placed at its
// next corner; a walker with a home (IStuckRecoveryHome) stuck for the third time in its life is sent home instead.
// A body that has fallen kFallenDepth below its destination is recovered the same way at once.
// Main thread only; MoveTo and StopMoving may be called from any frame callback.
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshPathMemo.h"
#include "platform/physics/Rigidbody.h"

namespace Ombrel::NPC {

class EntityMovement : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::NavMeshAgent> agent;
  Platform::Handle<Platform::Rigidbody> rb;
  float moveSpeed = 3.5f;
  float rotationSpeed = 10.0f;
  float stoppingDistance = 0.5f;
  float wanderRadius = 20.0f;
  float minWanderTime = 5.0f;
  float maxWanderTime = 10.0f;
  bool isWandering = false;
  std::function<void()> onDestinationReached;
  bool isMovingToDestination = false;
  Platform::Vector3 currentDestination;
  Platform::Vector3 targetDestination;
  std::vector<Platform::Vector3> pathPoints;
  int currentPathIndex = 0;
  bool destinationReached = false;
  Platform::ObstacleAvoidanceType obstacleAvoidanceType = Platform::ObstacleAvoidanceType::NoObstacleAvoidance;
  float destinationReachedThreshold = 1.0f;
  float stuckDetectionTime = 15.0f;
  float stuckDetectionThreshold = 0.1f;
  float stuckTimer = 0.0f;
  bool isStuck = false;
  Platform::Vector3 stuckPosition;
  int countStuck = 0;

  static constexpr float kWalkAngle = 30.0f;     // degrees: at or above it the body turns in place
  static constexpr float kStepRayHeight = 0.1f;  // m above the body's position
  static constexpr float kStepRayLength = 3.0f;  // m
  static constexpr float kStepUpSpeed = 1.0f;    // m/s upwards while a step lies ahead
  static constexpr float kMovingSpeed = 0.1f;    // m/s: slower counts as standing
  static constexpr float kStuckSpeed = 0.5f;     // m/s: slower may be stuck
  static constexpr int kStuckRecoveriesToGoHome = 3;
  static constexpr float kFallenDepth = 50.0f;   // m below the destination: fallen off the world

  void MoveTo(Platform::Vector3 destination, std::function<void()> onReached);
  void MoveTo(Platform::Vector3 destination, float speed, std::function<void()> onReached);
  void StopMoving();
  bool IsAtDestination() const;
  bool IsMoving() const;
  Platform::Rigidbody* GetRig() const { return rb.get(); }
  void SetSpeed(float speed) { moveSpeed = speed; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  void Arrive();
  void RefreshPath();
  void Steer();
  void MoveDirectly();
  void CheckStuck();
  void RecoverFromStuck();
  bool RecoverHome();
  // The normalised heading to currentDestination with its vertical part removed (zero when too close).
  Platform::Vector3 FlatHeading() const;
  Platform::Vector3 BodyPosition() const;
  float BodySpeed() const;
  void PlaceBody(Platform::Vector3 position);

  Platform::NavMeshPathMemo pathMemo_;  // what the last queries found, for the next step's query
};

}  // namespace Ombrel::NPC
