#pragma once
namespace Platform {

// How Rigidbody::AddForce reads its vector: a force or an acceleration act over the next physics step, an impulse or
// a velocity change act at once. Force and Impulse are divided by the mass; the other two are not.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace Platform
