/*
 * Generates the vertices, normals, texture coordinates and triangles of simple shapes. Each shape
 * adds vertices to a Builder, joins them by the indices it gets back, and ends with Build, which
 * makes the Mesh. Round shapes are stacks of rings joined by strips; sphere and capsule share one
 * routine and differ in the gap between their halves. Shape code need not care about winding,
 * because the Builder settles it from the normals, so the normals must be right before a triangle
 * is added.
 */
#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace engine {

namespace {
// Collects vertices and triangles; each triangle is wound so that its front faces along its
// vertices' normals (clockwise seen from the front), whatever order the shape code lists them in.
class Builder {
public:
    // Returns the index of the new vertex, which the shape code hands to Triangle or Quad.
    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        m_positions.push_back(position);
        m_normals.push_back(normal);
        m_uvs.push_back(uv);
        return static_cast<int>(m_positions.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        const Vector3 face =
            Vector3::Cross(m_positions[static_cast<size_t>(b)] - m_positions[static_cast<size_t>(a)],
                           m_positions[static_cast<size_t>(c)] - m_positions[static_cast<size_t>(a)]);
        // The cross product is twice the triangle's area long. A right triangle with legs of 0.001
        // gives 1e-12 squared and is kept; legs of 0.0001 give 1e-16 and are dropped.
        if (face.SqrMagnitude() < 1e-14f) return;  // degenerate (at a pole)
        const Vector3 normal = m_normals[static_cast<size_t>(a)] + m_normals[static_cast<size_t>(b)] +
                               m_normals[static_cast<size_t>(c)];
        // The summed normals stand for the outward side. A face pointing the other way is turned
        // round by swapping two corners.
        if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }
    // The corners must follow the outline in either direction, since the square is split along the
    // a to c diagonal.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the collected lists into the mesh, so a Builder is good for one Build.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(m_positions));
        mesh->SetNormals(std::move(m_normals));
        mesh->SetUVs(0, m_uvs);
        mesh->SetTriangles(std::move(m_triangles), 0);
        return mesh;
    }

private:
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uvs;
    std::vector<int> m_triangles;
};

void CheckCounts(int segments, int rings) {
    if (segments < 3 || segments > 256 || rings < 2 || rings > 256) {
        throw Error("a round mesh takes 3..256 segments and 2..256 rings");
    }
}

// A ring of vertices around the y axis at height y.
void Ring(Builder& b, std::vector<int>& out, float radius, float y, Vector3 normalOffset, float normalScale,
          float v, int segments) {
    out.clear();
    // Runs to `segments` inclusive: the last vertex lies where the first does but has u = 1
    // instead of 0, so the texture does not run backwards across the seam. 16 segments give 17
    // vertices.
    for (int j = 0; j <= segments; ++j) {
        const float angle = Mathf::PI * 2.0f * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 around(std::cos(angle), 0.0f, std::sin(angle));
        const Vector3 normal = (around * normalScale + normalOffset).Normalized();
        out.push_back(b.Add(around * radius + Vector3(0.0f, y, 0.0f), normal,
                            {static_cast<float>(j) / static_cast<float>(segments), v}));
    }
}

void Strip(Builder& b, const std::vector<int>& lower, const std::vector<int>& upper) {
    // Both rings need the same number of vertices, as entry j of one is joined to entry j of the
    // other. The j + 1 form also copes with an empty ring, where size() - 1 would wrap round.
    for (size_t j = 0; j + 1 < lower.size(); ++j) b.Quad(lower[j], upper[j], upper[j + 1], lower[j + 1]);
}

// The rounded part of a sphere or capsule: rings from the bottom pole to the top pole, the lower
// half moved down and the upper half up by `halfGap`.
std::shared_ptr<Mesh> Round(const char* name, float radius, float halfGap, int segments, int rings) {
    CheckCounts(segments, rings);
    Builder b;
    std::vector<int> previous, current;
    const float totalHeight = 2.0f * (radius + halfGap);
    for (int i = 0; i <= rings; ++i) {
        // Latitude from -90 to 90 degrees: with 8 rings, i = 0 is the bottom pole, i = 4 the
        // equator and i = 8 the top pole. At the poles the ring shrinks to almost a point, and
        // Triangle drops the faces that collapse there.
        const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings) - Mathf::PI * 0.5f;
        const float ringRadius = radius * std::cos(theta);
        float y = radius * std::sin(theta);
        const bool upper = 2 * i > rings || (2 * i == rings && halfGap == 0.0f);
        const bool middle = 2 * i == rings && halfGap > 0.0f;
        // For radius 0.5 and halfGap 0.5 the total height is 2, so the two equators lie at y =
        // -0.5 and 0.5 with v = 0.25 and 0.75. The strip between them is the straight wall.
        if (middle) {
            // The equator twice: once at the bottom of the cylinder part, once at the top.
            Ring(b, current, ringRadius, -halfGap, Vector3::zero, 1.0f, (radius) / totalHeight, segments);
            if (!previous.empty()) Strip(b, previous, current);
            previous = current;
            Ring(b, current, ringRadius, halfGap, Vector3::zero, 1.0f,
                 (radius + 2.0f * halfGap) / totalHeight, segments);
            Strip(b, previous, current);
            previous = current;
            continue;
        }
        y += upper ? halfGap : -halfGap;
        // The normal comes from the latitude alone, so moving a half up or down by halfGap leaves
        // its shading as on a sphere.
        const Vector3 normalOffset(0.0f, std::sin(theta), 0.0f);
        Ring(b, current, ringRadius, y, normalOffset, std::cos(theta), (y + radius + halfGap) / totalHeight,
             segments);
        if (!previous.empty()) Strip(b, previous, current);
        previous = current;
    }
    return b.Build(name);
}
}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(Vector3 size) {
    Builder b;
    const Vector3 half = size * 0.5f;
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    // Each face gets four vertices of its own, 24 in all, because the normals differ across an
    // edge and sharing corners would round the shading.
    for (const Vector3& n : normals) {
        // The up vector must not be parallel to the normal, or the cross product would be zero;
        // top and bottom faces therefore use z.
        const Vector3 up = std::fabs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 right = Vector3::Cross(n, up);
        // Scaling by half picks the face's distance and extent per axis. For size (40, 0.2, 40)
        // the top face lies at y = 0.1 and reaches 20 each way in x and z.
        const Vector3 centre = Vector3::Scale(n, half);
        const Vector3 r = Vector3::Scale(right, half), u = Vector3::Scale(up, half);
        const int bl = b.Add(centre - r - u, n, {0, 0});
        const int tl = b.Add(centre - r + u, n, {0, 1});
        const int tr = b.Add(centre + r + u, n, {1, 1});
        const int br = b.Add(centre + r - u, n, {1, 0});
        b.Quad(bl, tl, tr, br);
    }
    return b.Build("Box");
}

std::shared_ptr<Mesh> MeshPrimitives::Quad(Vector2 size) {
    Builder b;
    const float x = size.x * 0.5f, y = size.y * 0.5f;
    const Vector3 n(0, 0, -1);
    const int bl = b.Add({-x, -y, 0}, n, {0, 0});
    const int tl = b.Add({-x, y, 0}, n, {0, 1});
    const int tr = b.Add({x, y, 0}, n, {1, 1});
    const int br = b.Add({x, -y, 0}, n, {1, 0});
    b.Quad(bl, tl, tr, br);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
    // A cylinder has no rings to choose, so the lowest accepted count is passed and only the
    // segments are tested.
    CheckCounts(segments, 2);
    Builder b;
    std::vector<int> lower, upper;
    const float half = height * 0.5f;
    Ring(b, lower, radius, -half, Vector3::zero, 1.0f, 0.0f, segments);
    Ring(b, upper, radius, half, Vector3::zero, 1.0f, 1.0f, segments);
    Strip(b, lower, upper);
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? -half : half;
        const Vector3 n(0.0f, side == 0 ? -1.0f : 1.0f, 0.0f);
        // The caps have their own vertices, as their normals point along y while the wall's point
        // sideways. Both caps list triangles in the same order, and Triangle turns those that need
        // it.
        const int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        std::vector<int> rim;
        for (int j = 0; j <= segments; ++j) {
            const float angle = Mathf::PI * 2.0f * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            rim.push_back(b.Add({c * radius, y, s * radius}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s}));
        }
        for (int j = 0; j < segments; ++j)
            b.Triangle(centre, rim[static_cast<size_t>(j)], rim[static_cast<size_t>(j + 1)]);
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments, int rings) {
    return Round("Sphere", radius, 0.0f, segments, rings);
}

std::shared_ptr<Mesh> MeshPrimitives::Capsule(float radius, float height, int segments, int rings) {
    // Round splits the equator only where 2 * i equals rings, which needs an even number. 7
    // becomes 8.
    if (rings % 2 != 0) ++rings;  // the equator splits the two caps
    // What is left of the half height after the cap: height 2 and radius 0.5 give 0.5. A height
    // below twice the radius gives 0, so the result is a plain sphere of that radius.
    const float halfGap = std::max(0.0f, height * 0.5f - radius);
    return Round("Capsule", radius, halfGap, segments, rings);
}

}  // namespace engine
