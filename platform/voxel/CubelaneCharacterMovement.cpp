// The physics step of the character controller base: move relative to the camera, turn, ground, jump, gravity and
// the animator parameters.
#include <algorithm>
#include <cmath>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "platform/voxel/CubelaneInputController.h"

namespace Platform {

namespace {

constexpr float kDampTime = 0.1f;
constexpr float kProbeLift = 0.1f;       // the ground ray starts this far above the feet
constexpr float kHoldProbe = 1.0f;       // how far above the feet the hold on the ground looks for it
constexpr float kLandingGrace = 0.1f;    // a jump counts as landed only after this long in the air
constexpr float kJumpLegCycle = 0.7f;    // seconds per stride of the leg that leads a jump

int32_t GroundMask() { return LayerMask::GetMask({"Voxel", "Floor"}); }

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

Vector3 CubelaneCharacterControllerBase::CameraRelativeMove() const {
  CubelaneInputController* input = Input();
  if (input == nullptr || !input->isActiveAndEnabled()) return Vector3::zero();
  Vector3 forward = Vector3::forward();
  Vector3 right = Vector3::right();
  if (Camera* camera = m_Camera.get()) {
    Vector3 heading = Flat(camera->transform()->forward());
    if (heading.sqrMagnitude() > 1e-6f) {
      forward = heading.normalized();
      right = Vector3::Cross(Vector3::up(), forward);
    }
  }
  Vector3 move = forward * input->verticalAxis + right * input->horizontalAxis;
  return Vector3::ClampMagnitude(move, 1.0f);
}

void CubelaneCharacterControllerBase::FixedUpdate() {
  if (!rb) return;
  CheckGround();
  if (capsule && !capsule->enabled()) HoldOnGround();
  if (useThirdPartyController) {
    forwardAmount_ = turnAmount_ = 0.0f;
    ApplyAirborne();
    return;
  }
  if (MovementLocked()) {
    Steer(Vector3::zero());
    ApplyGroundDrag();
  } else {
    Steer(CameraRelativeMove());
  }
  if (jump && grounded_ && !leaving_ && !isFlying) Leap();
  ApplyAirborne();
  WriteAnimator();
}

void CubelaneCharacterControllerBase::CheckGround() {
  const Vector3 feet = rb->position();
  RaycastHit hit;
  const bool wasLeaving = leaving_;
  const bool touching = Physics::Raycast(feet + Vector3::up() * kProbeLift, Vector3::down(), hit,
                                         kProbeLift + groundCheckDistance, GroundMask());
  if (leaving_) airTime_ += Time::fixedDeltaTime();
  grounded_ = touching && (!leaving_ || (airTime_ > kLandingGrace && rb->velocity().y <= 0.0f));
  if (grounded_ && wasLeaving) {
    leaving_ = false;
    jump = false;
  }
  // A request made in the air (falling off a ledge) is dropped rather than kept for the landing.
  if (jump && !grounded_ && !leaving_) jump = false;
}

void CubelaneCharacterControllerBase::HoldOnGround() {
  Vector3 feet = rb->position();
  RaycastHit hit;
  if (!Physics::Raycast(feet + Vector3::up() * kHoldProbe, Vector3::down(), hit, kHoldProbe + groundCheckDistance + 1.0f,
                        GroundMask()))
    return;
  Vector3 velocity = rb->velocity();
  if (velocity.y < 0.0f) velocity.y = 0.0f;
  rb->SetVelocity(velocity);
  if (feet.y < hit.point.y) rb->SetPosition({feet.x, hit.point.y, feet.z});
  grounded_ = true;
}

void CubelaneCharacterControllerBase::Steer(Vector3 move) {
  const Vector3 local = transform()->InverseTransformDirection(move);
  const Vector3 flat = Flat(local);
  turnAmount_ = flat.sqrMagnitude() > 1e-8f ? std::atan2(flat.x, flat.z) : 0.0f;
  forwardAmount_ = flat.z;
  const float turnSpeed = Mathf::Lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount_);
  const float wanted = turnAmount_ * Mathf::Rad2Deg;
  const float limit = turnSpeed * Time::fixedDeltaTime();
  const float turn = Mathf::Clamp(wanted, -limit, limit);
  if (std::fabs(turn) < 1e-5f) return;
  rb->SetRotation(Quaternion::AngleAxis(turn, Vector3::up()) * rb->rotation());
  transform()->SetRotation(rb->rotation());
}

// Root motion sets the walking velocity; without it (knocked down) only the ground's drag stops a slide.
void CubelaneCharacterControllerBase::ApplyGroundDrag() {
  if (!grounded_ || leaving_) return;
  Vector3 velocity = rb->velocity();
  const float keep = std::max(0.0f, 1.0f - groundDrag * Time::fixedDeltaTime());
  rb->SetVelocity({velocity.x * keep, velocity.y, velocity.z * keep});
}

void CubelaneCharacterControllerBase::Leap() {
  Vector3 velocity = rb->velocity();
  velocity.y = jumpPower;
  rb->SetVelocity(velocity);
  grounded_ = false;
  leaving_ = true;
  airTime_ = 0.0f;
  if (!isInWater && !isFlying) PlayJumpSound();
}

void CubelaneCharacterControllerBase::ApplyAirborne() {
  if (grounded_ || !rb->useGravity() || gravityMultiplier <= 1.0f) return;
  rb->AddForce(Physics::gravity() * (gravityMultiplier - 1.0f), ForceMode::Acceleration);
}

void CubelaneCharacterControllerBase::WriteAnimator() {
  const float dt = Time::fixedDeltaTime();
  SetAnimatorFloat("Forward", forwardAmount_, kDampTime, dt);
  SetAnimatorFloat("Turn", turnAmount_, kDampTime, dt);
  SetAnimatorBool("Crouch", false);
  SetAnimatorBool("OnGround", grounded_);
  if (!grounded_) {
    SetAnimatorFloat("Jump", rb->velocity().y, 0.0f, 0.0f);
    return;
  }
  // Which leg leads the next jump follows the stride, so a standing jump and a running one look different.
  const float cycle = Mathf::Repeat(Time::time() / kJumpLegCycle, 1.0f);
  SetAnimatorFloat("JumpLeg", (cycle < 0.5f ? 1.0f : -1.0f) * forwardAmount_, 0.0f, 0.0f);
}

}  // namespace Platform
