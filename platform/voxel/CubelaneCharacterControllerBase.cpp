// Start-up, slots and the default hooks of the character controller base.
#include "platform/voxel/CubelaneCharacterControllerBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "platform/voxel/CubelaneInputController.h"

namespace Platform {

// The physics step reads the body's position while the camera reads the transform, so both are
// written here; writing only one would leave the two disagreeing.
void CubelaneCharacterControllerBase::MoveTo(Vector3 position) {
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetPosition(position);
    transform()->SetPosition(position);
    return;
  }
  transform()->SetPosition(position);
}

void CubelaneCharacterControllerBase::Awake() {
  CubelaneEnvironment* env = CubelaneEnvironment::instance();
  // Takes the slot only when it is empty. The environment may not have registered itself yet at
  // this point, so Start tries again.
  if (env != nullptr && env->characterController() == nullptr) env->SetCharacterController(this);
}

void CubelaneCharacterControllerBase::Start() {
  // Parts come first, because placing the camera tests against the capsule.
  FetchParts();
  SnapCameraBehind();
  CubelaneEnvironment* env = CubelaneEnvironment::instance();
  if (env == nullptr) return;
  if (env->characterController() == nullptr) env->SetCharacterController(this);
  // The environment raises the event only once, so a subscription made after that would never
  // fire; a late controller runs its hook directly.
  if (env->initialized()) {
    RunInitCustom();
    return;
  }
  // The callback captures a handle and tests it, so it does nothing once the controller is gone.
  Handle<CubelaneCharacterControllerBase> self(this);
  environment_ = env;
  initToken_ = env->OnInitialized.Add([self] {
    if (CubelaneCharacterControllerBase* controller = self.get()) controller->RunInitCustom();
  });
  subscribedInit_ = true;
}

void CubelaneCharacterControllerBase::RunInitCustom() {
  if (initCustomDone_ || IsDestroying()) return;
  initCustomDone_ = true;
  InitCustom();
}

void CubelaneCharacterControllerBase::FetchParts() {
  if (!rb) rb = GetComponent<Rigidbody>();
  if (!capsule) capsule = GetComponent<CapsuleCollider>();
  if (!animatorVoxel) animatorVoxel = GetComponent<Animator>();
  Animator* source = animatorVoxel.get();
  // Subscribing twice to one animator would run OnRootMotion twice per step. When the animator has
  // changed, the old subscription goes first, since moveToken_ is about to be overwritten.
  if (source == nullptr || movedSource_.get() == source) return;
  if (Animator* old = movedSource_.get()) old->animatorMoved().Remove(moveToken_);
  Handle<CubelaneCharacterControllerBase> self(this);
  moveToken_ = source->animatorMoved().Add([self] {
    if (CubelaneCharacterControllerBase* controller = self.get()) controller->OnRootMotion();
  });
  movedSource_ = source;
}

void CubelaneCharacterControllerBase::OnDestroy() {
  // The token belongs to the environment that issued it, so the stored handle is used rather than
  // instance(), which may be another one or null by now.
  if (subscribedInit_) {
    if (auto* env = dynamic_cast<CubelaneEnvironment*>(environment_.get())) env->OnInitialized.Remove(initToken_);
    subscribedInit_ = false;
  }
  if (Animator* source = movedSource_.get()) source->animatorMoved().Remove(moveToken_);
  movedSource_.Reset();
  CubelaneEnvironment* env = CubelaneEnvironment::instance();
  if (env != nullptr && env->characterController() == this) env->SetCharacterController(nullptr);
}

CubelaneInputController* CubelaneCharacterControllerBase::Input() const {
  CubelaneEnvironment* env = CubelaneEnvironment::instance();
  return env != nullptr ? env->input() : nullptr;
}

void CubelaneCharacterControllerBase::Update() {
  CubelaneInputController* input = Input();
  if (input == nullptr || !input->isActiveAndEnabled()) return;
  UpdateJumpInput(input->button(InputButtonNames::Jump).pressState == InputButtonPressState::Down);
}

void CubelaneCharacterControllerBase::UpdateJumpInput(bool jumpWentDown) {
  // The request outlives the frame, so a later physics step still sees it; CheckGround clears it.
  if (jumpWentDown && !jump && !isFlying) jump = true;
}

void CubelaneCharacterControllerBase::OnRootMotion() {
  Rigidbody* body = rb.get();
  Animator* animator = animatorVoxel.get();
  const float dt = Time::deltaTime();
  if (body == nullptr || animator == nullptr || !grounded_ || dt <= 0.0f || MovementLocked()) return;
  // Displacement over frame time gives speed: 0.05 units in 0.02 s at a multiplier of 1 is 2.5
  // units per second. The vertical part is the body's own, so gravity and jumps survive.
  Vector3 velocity = animator->deltaPosition() * moveSpeedMultiplier / dt;
  velocity.y = body->velocity().y;
  body->SetVelocity(velocity);
}

void CubelaneCharacterControllerBase::SetAnimatorFloat(const std::string& name, float value, float dampTime,
                                                       float deltaTime) {
  Animator* animator = animatorVoxel.get();
  if (animator == nullptr) return;
  if (dampTime <= 0.0f) {
    animator->SetFloat(name, value);
    return;
  }
  animator->SetFloat(name, value, dampTime, deltaTime);
}

void CubelaneCharacterControllerBase::SetAnimatorBool(const std::string& name, bool value) {
  if (Animator* animator = animatorVoxel.get()) animator->SetBool(name, value);
}

}  // namespace Platform
