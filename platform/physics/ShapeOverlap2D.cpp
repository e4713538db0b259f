/*
 * Tests circles and convex polygons for overlap by measuring along edge normals. Two polygons
 * overlap when neither has an edge with the whole other polygon outside it. A circle needs a
 * further distance test near corners. Distances are compared squared where possible, which saves
 * square roots.
 */
#include "platform/physics/ShapeOverlap2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// The largest distance by which `polygon`'s vertices lie outside `reference`'s edges; > 0 means a
// separating edge exists.
float MaxSeparation(const Polygon2D& reference, const Polygon2D& polygon) {
    float best = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < reference.count; ++i) {
        const Vector2 n = reference.normals[i];
        const Vector2 v = reference.vertices[i];
        float nearest = std::numeric_limits<float>::infinity();
        for (int j = 0; j < polygon.count; ++j)
            nearest = std::min(nearest, Vector2::Dot(n, polygon.vertices[j] - v));
        best = std::max(best, nearest);
        // One separating edge settles the answer, so the result is then merely positive, not the
        // true maximum; the callers only compare it with 0.
        if (best > 0.0f) return best;
    }
    return best;
}

// Here length is the squared length. For p (6, 1) and the segment (0, 0) to (4, 0), t is 24 / 16 =
// 1.5, clamped to 1, giving 5. A segment of no length uses its point a.
float SquaredDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SqrMagnitude();
    float t = length > 0.0f ? Vector2::Dot(p - a, ab) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).SqrMagnitude();
}
}  // namespace

Polygon2D Polygon2D::Box(Vector2 center, Vector2 halfExtents, float angleRadians) {
    const float c = std::cos(angleRadians);
    const float s = std::sin(angleRadians);
    const Vector2 ax{c, s};
    const Vector2 ay{-s, c};
    Polygon2D box;
    box.count = 4;
    box.vertices[0] = center - ax * halfExtents.x - ay * halfExtents.y;
    box.vertices[1] = center + ax * halfExtents.x - ay * halfExtents.y;
    box.vertices[2] = center + ax * halfExtents.x + ay * halfExtents.y;
    box.vertices[3] = center - ax * halfExtents.x + ay * halfExtents.y;
    // Normals come from the axes, not from the edges, and follow the corner order: edge 0 runs
    // along ax, so it faces -ay.
    box.normals[0] = -ay;
    box.normals[1] = ax;
    box.normals[2] = ay;
    box.normals[3] = -ax;
    return box;
}

bool Overlap(const Circle2D& a, const Circle2D& b) {
    const float reach = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= reach * reach;
}

bool Overlap(const Circle2D& circle, const Polygon2D& polygon) {
    float separation = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < polygon.count; ++i) {
        separation =
            std::max(separation, Vector2::Dot(polygon.normals[i], circle.center - polygon.vertices[i]));
    }
    // No point of the polygon is nearer than this separation, so a larger value rules out a hit.
    if (separation > circle.radius) return false;
    if (separation <= 0.0f) return true;  // the centre is inside
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < polygon.count; ++i) {
        const Vector2 a = polygon.vertices[i];
        const Vector2 b = polygon.vertices[(i + 1) % polygon.count];
        // Near a corner the edge lines mislead: for a box of half extents 1 and a circle of radius
        // 1 at (1.8, 1.8), the separation is 0.8, yet the corner's squared distance is 1.28, a
        // miss.
        nearest = std::min(nearest, SquaredDistanceToSegment(circle.center, a, b));
    }
    return nearest <= circle.radius * circle.radius;
}

bool Overlap(const Polygon2D& a, const Polygon2D& b) {
    return MaxSeparation(a, b) <= 0.0f && MaxSeparation(b, a) <= 0.0f;
}

}  // namespace engine
