#pragma once
// Base of the character controller the environment keeps in its characterController slot: a third-person walker on
// a Rigidbody with a capsule, moved by the root motion of its own animator, with an orbit camera.
//
// Start-up. At Awake the controller fills the environment's slot when it is empty. Its Start fetches the missing
// rb, capsule and animatorVoxel from its own object and then, once the environment has raised OnInitialized (at once
// when it already has), calls InitCustom(). Without an environment InitCustom is never called.
//
// Per frame (Update): the environment's input controller gives the move axes, the camera axes and the Jump button;
// UpdateJumpInput decides on a jump (default: the button went down this frame while not jumping).
// Per physics step (FixedUpdate): the axes become a move relative to the camera's heading in the ground plane,
// clamped to length 1, then turn and forward amounts (zero while MovementLocked(), when the ground's drag slows a
// grounded body by groundDrag per second instead); the body turns towards the move
// at between stationaryTurnSpeed and movingTurnSpeed degrees per second; the ground is looked for straight below on
// the layers "Voxel" (chunks) and "Floor"; a grounded jump request leaves the ground at jumpPower; in the air gravity
// is gravityMultiplier times the world's. `jump` stays set until the body lands again. Every parameter goes to the
// animator through SetAnimatorFloat / SetAnimatorBool: "Forward" and "Turn" (damped over 0.1 s), "Crouch",
// "OnGround", "Jump" (vertical speed, airborne) and "JumpLeg" (grounded).
// Root motion: after each animator step of animatorVoxel, OnRootMotion() (default: grounded, a positive frame time
// and not MovementLocked(): horizontal velocity = deltaPosition x moveSpeedMultiplier / frame time, vertical kept).
// While useThirdPartyController is set the step is reduced to gravity and the ground check, and the camera is left
// to whoever took the character over. With the capsule switched off nothing can carry the body, so the step holds it
// on the ground found below instead of letting it fall through.
// Camera (LateUpdate): m_Camera orbits a pivot cameraPivotHeight above the character at cameraDistance (clamped to
// [minCameraDistance, maxCameraDistance]); mouseX turns it by orbitDegreesPerUnit degrees per unit, mouseY tilts it
// within [minPitch, maxPitch]. A solid collider on cameraBlockingLayers (0: "Default", "Voxel" and "Floor") between
// the pivot and the camera brings the camera in front of it, so far that no corner of its near plane reaches into the
// collider; trigger volumes, colliders on other layers (characters) and colliders the character itself passes (its
// layer in their excluded layers) are looked through. The camera never comes
// into the character's capsule: where a wall leaves no room behind it, the camera rises over the capsule's top.
// Nearer than 1.2 m to the pivot the body would fill the view: OnCameraCloseToBody(true) is called once when the
// camera comes that near, OnCameraCloseToBody(false) once when it leaves.
// MoveTo places the character at once: its transform and, when it has one, its Rigidbody (velocity kept).
// Main thread only.
#include <cstdint>

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Platform {

class CubelaneInputController;

class CubelaneCharacterControllerBase : public Behaviour {
 public:
  bool useThirdPartyController = false;

  // Movement.
  float moveSpeedMultiplier = 1.0f;
  float movingTurnSpeed = 540.0f;
  float stationaryTurnSpeed = 360.0f;
  float jumpPower = 6.0f;
  float gravityMultiplier = 2.0f;
  float groundCheckDistance = 0.25f;
  float groundDrag = 2.0f;  // per second, on a grounded body that root motion does not move
  bool isFlying = false;
  bool isInWater = false;
  bool jump = false;
  bool jumpPressed = false;

  // Camera.
  Handle<Camera> m_Camera;
  float cameraDistance = 6.0f;
  float minCameraDistance = 2.0f;
  float maxCameraDistance = 16.0f;
  float cameraPivotHeight = 1.6f;
  float orbitDegreesPerUnit = 1.0f;
  float minPitch = -10.0f;
  float maxPitch = 70.0f;
  float cameraYaw = 0.0f;
  float cameraPitch = 20.0f;
  int32_t cameraBlockingLayers = 0;

  // Parts, fetched from the own object when empty.
  Handle<Rigidbody> rb;
  Handle<CapsuleCollider> capsule;
  Handle<Animator> animatorVoxel;
  Handle<Animator> animatorModel;

  bool isGrounded() const { return grounded_; }
  bool cameraCloseToBody() const { return cameraCloseToBody_; }
  float forwardAmount() const { return forwardAmount_; }
  float turnAmount() const { return turnAmount_; }

  virtual void MoveTo(Vector3 position);
  // Turns the camera to look along the character's facing.
  void SnapCameraBehind();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // Hooks for the game's own controller.
  virtual void InitCustom() {}
  virtual void UpdateJumpInput(bool jumpWentDown);
  virtual bool MovementLocked() const { return useThirdPartyController; }
  virtual void OnRootMotion();
  // A dampTime of 0 or less sets the value at once.
  virtual void SetAnimatorFloat(const std::string& name, float value, float dampTime, float deltaTime);
  virtual void SetAnimatorBool(const std::string& name, bool value);
  virtual void PlayJumpSound() {}
  virtual void PlayCustomSound(const std::string& /*clip*/) {}
  virtual void OnCameraCloseToBody(bool /*close*/) {}

  CubelaneInputController* Input() const;
  // Starts a jump: leaves the ground at jumpPower and plays the jump sound.
  void Leap();

 private:
  void FetchParts();
  void RunInitCustom();
  void CheckGround();
  void HoldOnGround();
  void Steer(Vector3 move);
  void ApplyAirborne();
  void ApplyGroundDrag();
  void WriteAnimator();
  void OrbitCamera();
  Vector3 CameraPlace(const Camera& camera, Vector3 back) const;
  int32_t CameraBlockingMask() const;
  bool InsideCapsule(Vector3 point, float clearance) const;
  Vector3 CameraRelativeMove() const;

  bool grounded_ = false;
  bool leaving_ = false;  // a jump left the ground and has not landed yet
  float airTime_ = 0.0f;
  float forwardAmount_ = 0.0f;
  float turnAmount_ = 0.0f;
  bool cameraCloseToBody_ = false;
  bool initCustomDone_ = false;
  Handle<Behaviour> environment_;  // whose OnInitialized we wait for
  EventToken initToken_ = 0;
  bool subscribedInit_ = false;
  Handle<Animator> movedSource_;  // whose animatorMoved we listen to
  EventToken moveToken_ = 0;
};

}  // namespace Platform
