#pragma once
#include <functional>

#include "platform/math/Vector3.h"

class Bomb;
class Bullet;
class Zombie;

// The flights of the pooled projectiles, run on the projectile's own object.
namespace ProjectileFlights {

// Hides the model, moves the bullet to `start`, shows the model, then flies to `end` over
// `duration` (in-out sine); on arrival `onArrival` runs and the bullet returns to its pool.
void FlyBullet(Bullet& bullet, engine::Vector3 start, engine::Vector3 end, float duration,
               std::function<void()> onArrival);

// Throws the bomb to `landing`: appear, jump, two punches, swell; 0.15 s into the swell it catches
// every zombie within `range` and hands each to `onHitEnemy`; after the swell it returns to its pool.
void ThrowBomb(Bomb& bomb, float range, float flightTime, engine::Vector3 landing,
               std::function<void(Zombie&)> onHitEnemy);

}  // namespace ProjectileFlights
