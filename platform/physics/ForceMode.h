#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force or an acceleration over the next fixed step, or
// an impulse or velocity change at once.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
