#pragma once
// Tuning numbers of the player's character (its controller, bot actions, knock-down, equipment and models) and of
// its controls (touch, the attack pad, the joystick picture and the camera modes).
namespace Ombrel::Tuning {

// Knock-down.
inline constexpr float kKnockbackForceBox = 25.0f;   // weapons, traps, bullets: the capsule stays on
inline constexpr float kKnockbackForceGate = 45.0f;  // a locked gate: the capsule goes off until recovery
inline constexpr float kKnockbackFallTime = 1.5f;    // game seconds on the ground before getting up
inline constexpr float kKnockbackRiseTime = 1.5f;    // game seconds more before the player moves again

// Jump.
inline constexpr float kJumpRearmTime = 1.3f;  // real seconds between two jumps

// Bot actions.
inline constexpr float kSoundVolume = 0.8f;

// Equipment.
inline constexpr float kDefensivePlaceDistance = 1.5f;  // in front of the avatar
inline constexpr float kSwingColliderOn = 0.2f;         // of a swing's 1 / speed seconds
inline constexpr float kSwingColliderOff = 0.8f;
inline constexpr float kSwingEnd = 1.0f;
inline constexpr float kPetSpawnHeight = 1.0f;

// Models.
inline constexpr float kRideRefreshDelay = 0.2f;  // real seconds after a model change
inline constexpr float kDefaultModelChance = 0.5f;

// Touch controller.
inline constexpr float kDragThreshold = 1.0f;         // pixels taken off each finger delta
inline constexpr float kRotationSpeed = 0.1f;         // camera drag speed factor
inline constexpr float kDragWidthFactor = 3000.0f;    // mouseX gain: rotationSpeed x this / screen width
inline constexpr float kDragHeightFactor = 1500.0f;   // mouseY gain: rotationSpeed x this / screen height
inline constexpr float kDragSmoothing = 0.75f;        // share of the previous camera delta kept each frame
inline constexpr float kDraggedDistance = 3.0f;       // pixels between handled frames that make a touch dragged
inline constexpr float kTapTime = 0.3f;               // a release before this is a tap; a rest past it a hold
inline constexpr float kDragRestTime = 0.5f;          // a dragged finger must rest this long before it can hold

// Attack pad.
inline constexpr float kAttackTapThreshold = 0.2f;    // a release at or before this press time is a tap
inline constexpr float kAttackPressedOpacity = 0.5f;
inline constexpr float kAttackMaxRange = 50.0f;
inline constexpr float kAttackTurnFactor = 0.05f;     // degrees per pixel before the sensitivities
inline constexpr float kAttackSensitivity = 2.0f;
inline constexpr float kAttackMinPitch = -45.0f, kAttackMaxPitch = 45.0f;
inline constexpr float kAttackMinYaw = -90.0f, kAttackMaxYaw = 90.0f;

// Movement joystick picture.
inline constexpr float kJoystickKnobDistance = 140.0f;

// Camera modes.
inline constexpr float kFirstPersonMovingTurnSpeed = 540.0f;
inline constexpr float kThirdPersonMovingTurnSpeed = 720.0f;
inline constexpr float kStationaryTurnSpeed = 540.0f;
inline constexpr float kCameraFaceDelay = 0.1f;
inline constexpr float kCameraFaceTurnTime = 0.4f;
inline constexpr float kCameraBackMoveTime = 0.5f;

}  // namespace Ombrel::Tuning
