#pragma once
// Tuning numbers of the touch controls, the attack pad, the HUD and the camera modes.
namespace Ombrel::Tuning {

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
