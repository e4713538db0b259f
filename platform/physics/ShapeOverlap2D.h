#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// Exact overlap tests between convex shapes in world space (touching counts as overlapping).
struct Circle2D {
    Vector2 center;
    float radius = 0.0f;
};

// Counter-clockwise vertices with the outward unit normal of the edge from vertex i to i + 1.
struct Polygon2D {
    static constexpr int MAX_VERTICES = 8;
    Vector2 vertices[MAX_VERTICES];
    Vector2 normals[MAX_VERTICES];
    int count = 0;

    // A rectangle; half extents of 0 make a segment or a point, still with proper normals.
    static Polygon2D Box(Vector2 center, Vector2 halfExtents, float angleRadians);
};

bool Overlap(const Circle2D& a, const Circle2D& b);
bool Overlap(const Circle2D& circle, const Polygon2D& polygon);
bool Overlap(const Polygon2D& a, const Polygon2D& b);

}  // namespace engine
