// The queries of PhysicsWorld2D: broad phase through Box2D's tree, then an exact shape test.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/ShapeOverlap2D.h"

namespace engine {

namespace {
// Rays are cut at this length (an unbounded ray reaches this far).
constexpr float MAX_RAY_LENGTH = 1.0e6f;
// Shorter rays only test their origin.
constexpr float MIN_RAY_LENGTH = 1.0e-6f;

// The pointer field is a plain integer in Box2D, so this cast only holds while the fixture's user
// data stores a Collider2D address.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 reads user data only through a non-const fixture.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// One shared bit is enough: mask 5 meets category 4 (5 & 4 = 4) but not category 2 (5 & 2 = 0),
// and mask 0 meets nothing.
bool InMask(const b2Fixture* fixture, int layerMask) {
    return (static_cast<uint32_t>(layerMask) & fixture->GetFilterData().categoryBits) != 0;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Swaps the arguments so that OverlapCollector can write Overlap(shape, query) for a polygon
// fixture and a circle query too; the shared header declares this pair circle first.
bool Overlap(const Polygon2D& a, const Circle2D& b) {
    return engine::Overlap(b, a);
}

// The fixture's shape in world space, exactly (Box2D's skin radius left out).
template <class F>
bool TestFixture(const b2Fixture* fixture, F&& test) {
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        return test(Circle2D{{c.x, c.y}, circle->m_radius});
    }
    // Edge and chain shapes have no counterpart among the exact tests, so the overlap queries pass
    // over them.
    if (shape->GetType() != b2Shape::e_polygon) return false;
    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
    Polygon2D world;
    world.count = std::min(polygon->m_count, Polygon2D::MAX_VERTICES);
    for (int i = 0; i < world.count; ++i) {
        const b2Vec2 v = b2Mul(xf, polygon->m_vertices[i]);
        // Normals take the rotation alone; adding the body's position would spoil their direction
        // and unit length.
        const b2Vec2 n = b2Mul(xf.q, polygon->m_normals[i]);
        world.vertices[i] = {v.x, v.y};
        world.normals[i] = {n.x, n.y};
    }
    return test(world);
}

// Receives the candidates of the tree query and keeps those whose exact shape meets the query
// shape. It holds the query by reference, so the query must outlive the collector, as it does in
// Collect.
template <class Query>
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(const Query& query, Collider2D** results, int capacity, int layerMask)
        : m_query(query), m_results(results), m_capacity(capacity), m_mask(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!InMask(fixture, m_mask)) return true;
        // The tree compares bounding boxes only, so a candidate may still miss the query. The
        // generic lambda lets the fixture's shape and the query's type together choose the Overlap
        // overload.
        const bool hit = TestFixture(fixture, [&](const auto& shape) { return Overlap(shape, m_query); });
        if (!hit) return true;
        // Storing before comparing with the capacity needs room for at least one result;
        // OverlapBox and OverlapCircle return early when there is none.
        m_results[m_count++] = ColliderOf(fixture);
        return m_count < m_capacity;  // a full buffer ends the query
    }
    int Count() const { return m_count; }

private:
    const Query& m_query;
    Collider2D** m_results;
    int m_capacity;
    int m_mask;
    int m_count = 0;
};

// Returns how many entries of results were written; later entries stay as they were. The order is
// that of the tree, so a full buffer holds some of the hits, not the nearest ones.
template <class Query>
int Collect(b2World& world, const Query& query, b2AABB box, Collider2D** results, int capacity,
            int layerMask) {
    OverlapCollector<Query> collector(query, results, capacity, layerMask);
    world.QueryAABB(&collector, box);
    return collector.Count();
}

// Stops at the first fixture in the mask that holds the point. When several hold it, the tree's
// order decides which one is kept.
class PointFinder : public b2QueryCallback {
public:
    PointFinder(b2Vec2 point, int layerMask) : m_point(point), m_mask(layerMask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!InMask(fixture, m_mask) || !fixture->TestPoint(m_point)) return true;
        m_found = fixture;
        return false;
    }
    b2Fixture* Found() const { return m_found; }

private:
    b2Vec2 m_point;
    int m_mask;
    b2Fixture* m_found = nullptr;
};

// Box2D reports fixtures along a ray in no fixed order. Returning each accepted fraction shortens
// the ray to that hit, so a later report can only replace it with one at least as near, and the
// last one stored is the nearest.
class FirstHit : public b2RayCastCallback {
public:
    explicit FirstHit(int layerMask) : m_mask(layerMask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!InMask(fixture, m_mask)) return -1.0f;  // not there: go on unclipped
        m_fixture = fixture;
        m_point = point;
        m_normal = normal;
        m_fraction = fraction;
        return fraction;  // only nearer hits from now on
    }
    b2Fixture* m_fixture = nullptr;
    // Box2D leaves a default b2Vec2 unset, so these two mean something only once m_fixture is set.
    b2Vec2 m_point, m_normal;
    float m_fraction = 1.0f;

private:
    int m_mask;
};
}  // namespace

int PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, Collider2D** results,
                               int capacity, int layerMask) {
    if (!results || capacity <= 0) return 0;
    // A size of 0 is allowed and makes a segment or a point; negative or non-finite input finds
    // nothing.
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees) || size.x < 0.0f || size.y < 0.0f) {
        return 0;
    }
    // Comes after the argument checks, so a rejected call flushes nothing, and before the tree is
    // read.
    FlushPending();
    const Polygon2D box = Polygon2D::Box(center, size * 0.5f, angleDegrees * Mathf::Deg2Rad);
    b2AABB bounds;
    bounds.lowerBound.Set(box.vertices[0].x, box.vertices[0].y);
    bounds.upperBound = bounds.lowerBound;
    for (int i = 1; i < box.count; ++i) {
        const b2Vec2 v(box.vertices[i].x, box.vertices[i].y);
        // Grows the bounds over the turned corners. A 2 by 2 box at 45 degrees reaches about 1.41
        // from its centre along each axis, so bounds made from the unturned size would lose hits
        // near its corners.
        bounds.lowerBound = b2Min(bounds.lowerBound, v);
        bounds.upperBound = b2Max(bounds.upperBound, v);
    }
    return Collect(*m_b2, box, bounds, results, capacity, layerMask);
}

int PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, Collider2D** results, int capacity,
                                  int layerMask) {
    if (!results || capacity <= 0) return 0;
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
    FlushPending();
    const Circle2D circle{center, radius};
    b2AABB bounds;
    bounds.lowerBound.Set(center.x - radius, center.y - radius);
    bounds.upperBound.Set(center.x + radius, center.y + radius);
    return Collect(*m_b2, circle, bounds, results, capacity, layerMask);
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // An infinite distance passes, since it is cut further down; NaN is caught by name because it
    // would slip through the comparison with 0.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0.0f) return hit;
    const float length = direction.Magnitude();
    // Rejects a zero direction, which has no unit vector, and one so long that its length
    // overflows to infinity.
    if (!(length > 0.0f) || !std::isfinite(length)) return hit;
    // The direction's length has no effect on the reach: (3, 4) becomes (0.6, 0.8) and distance
    // alone sets how far the ray goes.
    const Vector2 unit = direction / length;
    distance = std::min(distance, MAX_RAY_LENGTH);
    FlushPending();

    // Box2D's ray cast passes over a shape that holds its origin; such a shape is hit first, at 0.
    const b2Vec2 start(origin.x, origin.y);
    PointFinder inside(start, layerMask);
    b2AABB around;
    // A box of no size, so the tree offers just the fixtures whose bounds contain the origin.
    around.lowerBound = start;
    around.upperBound = start;
    m_b2->QueryAABB(&inside, around);
    if (b2Fixture* fixture = inside.Found()) {
        hit.collider = ColliderOf(fixture);
        hit.point = origin;
        // There is no surface point to take a normal from, so it faces back along the ray.
        // Distance and fraction keep their default 0.
        hit.normal = -unit;
        return hit;
    }
    if (distance < MIN_RAY_LENGTH) return hit;

    FirstHit first(layerMask);
    const Vector2 end = origin + unit * distance;
    m_b2->RayCast(&first, start, b2Vec2(end.x, end.y));
    if (!first.m_fixture) return hit;
    hit.collider = ColliderOf(first.m_fixture);
    hit.point = {first.m_point.x, first.m_point.y};
    hit.normal = {first.m_normal.x, first.m_normal.y};
    hit.fraction = first.m_fraction;
    // The fraction refers to the length after the cut: 0.25 of a ray of 10 is 2.5, and an
    // unbounded ray counts as MAX_RAY_LENGTH long.
    hit.distance = first.m_fraction * distance;
    return hit;
}

}  // namespace engine
