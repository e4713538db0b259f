#pragma once
#include <cstdint>

// The car's top speed: the speed upgrade (at least the minimum speed), lowered so that the car
// advances one world unit in the time its weapons need to kill the toughest zombie in front of it.
namespace CarSpeedCap {

// Hits to kill `maxHealth` at `averageDamage` a hit, a half rounded to the even neighbour, in single
// precision. A quotient of +infinity (health > 0, average 0) gives the largest 32-bit integer; one
// that is not a number (both 0) gives 0; every other quotient saturates at the 32-bit range.
int32_t HitsToKill(float maxHealth, float averageDamage);

// `detected`: the detector's last scan found anything (zombies or not).
float Compute(float upgradeSpeed, float minMoveSpeed, bool detected, float maxHealth, float maxHitTime,
              float averageDamage);

}  // namespace CarSpeedCap
