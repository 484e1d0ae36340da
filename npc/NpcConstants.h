#pragma once
// Tuning of the rivals and their pets.

namespace Ombrel::NPC::Tuning {

// Rivals' bodies.
inline constexpr float kIncomeInterval = 1.0f;  // s of game time between collections of the house's income
inline constexpr float kWalkSpeed = 3.5f;       // m/s on foot
inline constexpr float kRideSpeed = 4.0f;       // m/s on a mount
inline constexpr float kMountChance = 0.5f;     // a draw at or below it gives the rival a mount
inline constexpr float kPetDropHeight = 2.0f;   // m above the rival where its pet appears
inline constexpr float kHouseKnockForce = 45.0f;
inline constexpr float kOtherKnockForce = 25.0f;
inline constexpr float kKnockdownTime = 2.0f;      // s of real time on the ground
inline constexpr float kCounterAttackDelay = 1.0f;  // s of real time after getting up before running at the attacker
inline constexpr float kAttackerReach = 5.0f;       // m around the hit's source where the attacker is looked for

// Pets.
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
