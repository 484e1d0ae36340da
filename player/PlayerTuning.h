#pragma once
// Tuning numbers of the player's character: its controller, bot actions, knock-down, equipment and models.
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

}  // namespace Ombrel::Tuning
