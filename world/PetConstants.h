#pragma once
// Tuning of the pets that follow the player and the rivals.

namespace Ombrel::NPC::Tuning {

inline constexpr float kPetRunFactor = 1.2f;        // running after a far owner, times the pet's speed
inline constexpr float kPetWanderFactor = 0.7f;     // wandering around a resting owner, times the pet's speed
inline constexpr float kPetOwnerStillMoved = 0.1f;  // m per frame: an owner moving less stands still
inline constexpr float kPetFollowMin = 5.0f;        // s of following after a rest, at least
inline constexpr float kPetFollowMax = 10.0f;       // s, at most
inline constexpr float kPetIdleMin = 1.0f;          // s of one idle rest, at least
inline constexpr float kPetIdleMax = 3.0f;          // s, at most
inline constexpr float kAnimRest = 0.0f;
inline constexpr float kAnimWalk = 0.5f;
inline constexpr float kAnimRun = 1.0f;
// The city's walking surface is the top of the voxel layer at height 16; a pet below 17 has fallen through it.
inline constexpr float kPetFloorLimit = 17.0f;
inline constexpr float kPetFloorHeight = 17.1f;

}  // namespace Ombrel::NPC::Tuning
