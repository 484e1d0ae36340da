#pragma once
// A pet that follows its owner (the player or a rival) around the city on the shared mover of its own object. Far
// from the owner (beyond maxDistanceToPlayer) it runs after it, a little faster than it walks; close to an owner that
// stands still it rests, mostly idling and now and then wandering around the owner, and once a rest ends it follows
// for 5 to 10 s before it may rest again. Its animator's float "Forward" says 0 at rest, 0.5 walking, 1 running.
//
// Whoever creates a pet calls Init(owner) right after instantiating its template, before its first frame. Without an
// owner the pet does nothing; without an animator it moves without animating. Whatever the physics does, the pet
// never sinks below the city's walking surface. Timers run on scaled game time. Main thread only.
#include "world/EntityMovement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Ombrel::NPC {

class PetController : public Platform::Behaviour {
 public:
  enum class PetState : int32_t { FollowingPlayer = 0, Wandering = 1, Idle = 2 };

  static constexpr const char* kAnimForward = "Forward";

  float minDistanceToPlayer = 1.5f;
  float maxDistanceToPlayer = 5.0f;
  float updatePathInterval = 0.2f;
  float wanderRadius = 3.0f;
  float wanderInterval = 3.0f;
  float idleChance = 0.8f;
  float moveSpeed = 3.5f;

  void Init(Platform::Transform* owner);
  void SetAnim(float speed);
  void StartWandering();
  void CallPet();
  void UpdatePetState();

  PetState State() const { return _currentState; }
  float StateTimer() const { return _stateTimer; }
  Platform::Transform* Owner() const { return _owner.get(); }

  void Start() override;
  void Update() override { UpdatePetState(); }

 private:
  void UpdateIdle(float distance);
  void UpdateWandering(float distance);
  void UpdateFollowing(float distance, Platform::Vector3 ownerPosition);
  void Rest();
  void BackToFollowing(float forward);
  void ClampToFloor();

  Platform::Handle<EntityMovement> _movement;
  Platform::Handle<Platform::Transform> _owner;
  Platform::Vector3 _lastPlayerPos;
  Platform::Handle<Platform::Animator> _animator;
  PetState _currentState = PetState::FollowingPlayer;
  float _stateTimer = 0.0f;
};

}  // namespace Ombrel::NPC
