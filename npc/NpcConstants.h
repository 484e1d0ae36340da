#pragma once
// Tuning of the rivals (their pets follow world/PetConstants.h).

namespace Ombrel::NPC::Tuning {

// Rivals' bodies.
inline constexpr float kIncomeInterval = 1.0f;  // s of game time between collections of the house's income
inline constexpr float kWalkSpeed = 3.5f;       // m/s on foot
inline constexpr float kRideSpeed = 4.0f;       // m/s on a mount
inline constexpr float kMountChance = 0.5f;     // a draw at or below it gives the rival a mount
inline constexpr float kPetDropHeight = 2.0f;   // m above the rival where its pet appears
inline constexpr float kHouseKnockForce = 45.0f;
inline constexpr float kOtherKnockForce = 25.0f;
// A body heavier than the avatar's 10: on the ground's friction a weapon's knock-down slides a rival about 0.6 m and
// a house's push-out about 2 m.
inline constexpr float kBodyMass = 14.0f;
// A locked gate's bounce (an impulse of 500) leaves a rival at 36 m/s; for this long the body is braked by this drag,
// which stops it about 4 m off the gate, on the street.
inline constexpr float kGateBounceDrag = 7.5f;
inline constexpr float kGateBounceTime = 1.0f;  // s of game time
inline constexpr float kKnockdownTime = 2.0f;      // s of real time on the ground
inline constexpr float kCounterAttackDelay = 1.0f;  // s of real time after getting up before running at the attacker
inline constexpr float kAttackerReach = 5.0f;       // m around the hit's source where the attacker is looked for

}  // namespace Ombrel::NPC::Tuning
