/*
 * Forwards each 2D query unchanged to the PhysicsWorld2D service of the current world. The world
 * is looked up anew on every call, so nothing here holds on to one that has been replaced. Checks
 * on input, and the filling of the caller's results array, are left to that service.
 */
#include "platform/physics/Physics2D.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, Collider2D** results, int capacity,
                          int layerMask) {
    return World::Require().Service<PhysicsWorld2D>().OverlapBox(center, size, angle, results, capacity,
                                                                 layerMask);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, Collider2D** results, int capacity,
                             int layerMask) {
    return World::Require().Service<PhysicsWorld2D>().OverlapCircle(center, radius, results, capacity,
                                                                    layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return World::Require().Service<PhysicsWorld2D>().Raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
