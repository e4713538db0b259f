/*
 * Intersects rays with placed boxes and spheres, and finds the shortest push that parts two
 * overlapping shapes. Two public functions pick a routine by shape kind, and the file-local
 * routines do the arithmetic. Box tests against a ray or sphere move the problem into the box's
 * own frame and rotate the resulting normal or direction back. A routine that returns false leaves
 * the output arguments untouched, which callers may build on. Ray distances are right only for a
 * unit direction, since nothing here normalizes it.
 */
#include "platform/physics/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Direction components below this count as parallel to a pair of faces, which keeps the slab test
// from dividing by almost zero.
constexpr float PARALLEL = 1e-8f;

void AxesOf(const Shape3D& box, Vector3 axes[3]) {
    axes[0] = box.rotation * Vector3::right;
    axes[1] = box.rotation * Vector3::up;
    axes[2] = box.rotation * Vector3::forward;
}

// Slab test: each axis gives the interval of t in which the ray lies between two opposite faces,
// and the ray is in the box where all three overlap. With half extent 1, origin -3 and direction
// +1 on x, the interval is 2 to 4, so the ray enters at 2 with normal -x.
bool RayBox(const Shape3D& box, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
            Vector3& normal) {
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    const Vector3 o = inverse * (origin - box.center);
    const Vector3 d = inverse * direction;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float e = box.halfExtents[i];
        // A parallel ray never crosses these faces, so it either misses outright or this axis sets
        // no limit.
        if (std::fabs(d[i]) < PARALLEL) {
            if (std::fabs(o[i]) > e) return false;
            continue;
        }
        float t1 = (-e - o[i]) / d[i];
        float t2 = (e - o[i]) / d[i];
        float sign = -1.0f;  // entering through the face on the negative side
        // Travelling toward the negative side meets the positive face first, so the interval and
        // the normal's sign both flip.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the origin is inside the box or the box lies behind; an origin
    // exactly on the face, heading in, still hits at 0.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    Vector3 local;
    local[enterAxis] = enterSign;
    distance = enter;
    normal = box.rotation * local;
    return true;
}

// Solves the ray and sphere quadratic with its leading term taken as 1, hence the unit direction.
// Radius 1 at the origin and a ray from x = -3 along +x give c = 8, b = -3, disc = 1 and t = 2.
bool RaySphere(const Shape3D& sphere, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
               Vector3& normal) {
    const Vector3 oc = origin - sphere.center;
    const float c = oc.SqrMagnitude() - sphere.radius * sphere.radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = Vector3::Dot(oc, direction);
    const float disc = b * b - c;
    // From outside, a positive b means the ray is heading away from the centre.
    if (b > 0.0f || disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    // A zero radius gives no surface to take a normal from, so the normal faces back along the
    // ray.
    normal = sphere.radius > 0.0f ? (origin + direction * t - sphere.center) / sphere.radius : -direction;
    return true;
}

bool SphereSphere(const Shape3D& a, const Shape3D& b, Vector3& direction, float& distance) {
    const Vector3 d = a.center - b.center;
    const float length = d.Magnitude();
    const float overlap = a.radius + b.radius - length;
    // Written as a negated comparison so that NaN is refused along with shapes that merely touch.
    if (!(overlap > 0.0f)) return false;
    // Concentric spheres have no direction between them, so up stands in and avoids a division by
    // zero.
    direction = length > 0.0f ? d / length : Vector3::up;
    distance = overlap;
    return true;
}

// Moves the sphere out of the box: direction from the box toward the sphere.
bool SphereBox(const Shape3D& sphere, const Shape3D& box, Vector3& direction, float& distance) {
    const Vector3 p = Quaternion::Inverse(box.rotation) * (sphere.center - box.center);
    Vector3 nearest;
    // Half extents must not be negative, because std::clamp needs its low bound no greater than
    // its high one.
    for (int i = 0; i < 3; ++i) nearest[i] = std::clamp(p[i], -box.halfExtents[i], box.halfExtents[i]);
    const Vector3 outside = p - nearest;
    const float gap = outside.Magnitude();
    Vector3 local;
    if (gap > 0.0f) {
        if (!(gap < sphere.radius)) return false;
        local = outside / gap;
        distance = sphere.radius - gap;
    } else {
        // The centre is inside: leave through the nearest face.
        int axis = 0;
        float depth = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            // The strict comparison below lets the earlier axis win when two faces are equally
            // near.
            const float d = box.halfExtents[i] - std::fabs(p[i]);
            if (d < depth) {
                depth = d;
                axis = i;
            }
        }
        local[axis] = p[axis] < 0.0f ? -1.0f : 1.0f;
        // The whole sphere must clear the face, not just its centre: half extent 1, centre at 0.75
        // and radius 0.5 give 0.25 + 0.5 = 0.75, leaving the centre at 1.5.
        distance = depth + sphere.radius;
    }
    direction = box.rotation * local;
    return true;
}

// Half the length of the box's shadow on a unit axis. A box with half extents of 1, seen along a
// face diagonal, reaches about 0.707 + 0.707 = 1.414.
float Reach(const Shape3D& box, const Vector3 axes[3], Vector3 axis) {
    return box.halfExtents.x * std::fabs(Vector3::Dot(axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector3::Dot(axes[1], axis)) +
           box.halfExtents.z * std::fabs(Vector3::Dot(axes[2], axis));
}

// Separating axes: the 3 face normals of each box and the 9 edge cross products. The axis of least
// overlap is the answer (exact for face contacts; for edge contacts it is the usual approximation).
bool BoxBox(const Shape3D& a, const Shape3D& b, Vector3& direction, float& distance) {
    Vector3 axesA[3], axesB[3];
    AxesOf(a, axesA);
    AxesOf(b, axesB);
    const Vector3 between = a.center - b.center;
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestAxis = Vector3::up;
    // Returns false once an axis separates the boxes, which ends the search; otherwise keeps the
    // axis if its overlap is the smallest so far.
    auto test = [&](Vector3 axis) {
        const float length = axis.Magnitude();
        if (length < 1e-6f) return true;  // parallel edges: covered by the face axes
        axis = axis / length;
        const float overlap =
            Reach(a, axesA, axis) + Reach(b, axesB, axis) - std::fabs(Vector3::Dot(between, axis));
        if (!(overlap > 0.0f)) return false;
        if (overlap < best) {
            best = overlap;
            // Turned to point from b toward a, so that moving a along it parts the boxes.
            bestAxis = Vector3::Dot(between, axis) < 0.0f ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(axesA[i]) || !test(axesB[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(Vector3::Cross(axesA[i], axesB[j]))) return false;
        }
    }
    direction = bestAxis;
    distance = best;
    return true;
}
}  // namespace

bool Geometry3D::Raycast(const Shape3D& shape, Vector3 origin, Vector3 direction, float maxDistance,
                         float& distance, Vector3& normal) {
    return shape.kind == Shape3D::Kind::Box
               ? RayBox(shape, origin, direction, maxDistance, distance, normal)
               : RaySphere(shape, origin, direction, maxDistance, distance, normal);
}

bool Geometry3D::Penetration(const Shape3D& a, const Shape3D& b, Vector3& direction, float& distance) {
    using Kind = Shape3D::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b, direction, distance);
    if (a.kind == Kind::Sphere) return SphereBox(a, b, direction, distance);
    if (b.kind == Kind::Sphere) {
        if (!SphereBox(b, a, direction, distance)) return false;
        // SphereBox points from the box to the sphere, here from a to b, while the caller wants
        // the way to move a.
        direction = -direction;
        return true;
    }
    return BoxBox(a, b, direction, distance);
}

}  // namespace engine
