/*
 * Builds a camera-dependent ribbon mesh from a list of points. WorldPoints turns the stored points
 * into the world-space path, closed if asked, and both the bounds and the drawing start from it.
 * Collect then walks that path, placing two vertices per point and two triangles per segment, and
 * submits the result with an identity matrix. The mesh object is kept between calls, but its
 * contents are rebuilt each time.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
constexpr EnumName<LineAlignment> ALIGNMENT_NAMES[] = {{LineAlignment::View, "View"},
                                                       {LineAlignment::TransformZ, "TransformZ"}};
constexpr EnumName<LineTextureMode> TEXTURE_NAMES[] = {{LineTextureMode::Stretch, "Stretch"},
                                                       {LineTextureMode::Tile, "Tile"}};
}  // namespace

// The argument's value is unused; its type alone selects the overload and so the name table.
std::span<const EnumName<LineAlignment>> EnumNames(LineAlignment) {
    return ALIGNMENT_NAMES;
}
std::span<const EnumName<LineTextureMode>> EnumNames(LineTextureMode) {
    return TEXTURE_NAMES;
}

// The strip mesh is not listed, since Collect rebuilds it from these fields.
void LineRenderer::Reflect(TypeInfo<LineRenderer>& t) {
    t.Inherit<RendererComponent>()
        .Field("m_positions", &LineRenderer::m_positions)
        .Field("m_startWidth", &LineRenderer::m_startWidth)
        .Field("m_endWidth", &LineRenderer::m_endWidth)
        .Field("m_widthMultiplier", &LineRenderer::m_widthMultiplier)
        .Field("m_startColor", &LineRenderer::m_startColor)
        .Field("m_endColor", &LineRenderer::m_endColor)
        .Field("m_useWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("m_loop", &LineRenderer::m_loop)
        .Field("m_alignment", &LineRenderer::m_alignment)
        .Field("m_textureMode", &LineRenderer::m_textureMode);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw Error("a line has no negative number of points");
    // Growing keeps the existing points, and shrinking drops those at the end.
    m_positions.resize(static_cast<size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= GetPositionCount()) {
        throw Error("line point " + std::to_string(index) + " does not exist (" +
                    std::to_string(GetPositionCount()) + " points)");
    }
    m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) {
        throw Error("line point " + std::to_string(index) + " does not exist");
    }
    return m_positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = m_positions;
    if (!m_useWorldSpace) {
        const Matrix4x4 m = GetTransform()->GetLocalToWorldMatrix();
        for (Vector3& p : points) p = m.MultiplyPoint3x4(p);
    }
    // Closing repeats the first point, so 3 points become 4 and make 3 segments. Two points are
    // left open, as closing them would only retrace the same segment.
    if (m_loop && points.size() > 2) points.push_back(points.front());
    return points;
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
    const std::vector<Vector3> points = WorldPoints();
    // With no points `out` is left untouched. A single point does have bounds, although Collect
    // draws nothing for it.
    if (points.empty()) return false;
    out = Bounds(points.front(), Vector3::zero);
    for (const Vector3& p : points) out.Encapsulate(p);
    // Pads by the larger full width, while vertices sit only half a width from the path. Widths
    // 0.1 and 0.3 with multiplier 2 pad by 0.6, against an offset of at most 0.3.
    const float pad = std::max(m_startWidth, m_endWidth) * m_widthMultiplier;
    out.extents += Vector3(pad, pad, pad);
    return true;
}

void LineRenderer::Collect(DrawCollector& out, const CameraView& camera) {
    const std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0.0f);
    // Running distance from the start: points at 0, 3 and 7 on one axis give 0, 3 and 7, so the
    // middle one gets t = 3/7.
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    const float length = along.back();
    const Vector3 normal = GetTransform()->GetForward();
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points take their direction from both neighbours, which smooths the bend; the
        // first and last stand in for their missing neighbour.
        const Vector3 previous = points[i == 0 ? 0 : i - 1];
        const Vector3 next = points[std::min(i + 1, points.size() - 1)];
        const Vector3 tangent = (next - previous).Normalized();
        const Vector3 facing = m_alignment == LineAlignment::View ? (camera.position - points[i]) : normal;
        Vector3 side = Vector3::Cross(tangent, facing).Normalized();
        // A normalized side has squared length 1, so a value under 0.5 means the cross product
        // vanished, as when the line points straight at the camera. World up then replaces the
        // facing direction.
        if (side.SqrMagnitude() < 0.5f) side = Vector3::Cross(tangent, Vector3::up).Normalized();
        // Coinciding points give length 0; t stays 0 instead of dividing by it.
        const float t = length > 0.0f ? along[i] / length : 0.0f;
        const float width = (m_startWidth + (m_endWidth - m_startWidth) * t) * m_widthMultiplier;
        const Color colour = Color::LerpUnclamped(m_startColor, m_endColor, t);
        const float u = m_textureMode == LineTextureMode::Tile ? (width > 0.0f ? along[i] / width : 0.0f) : t;
        vertices.push_back(points[i] - side * (width * 0.5f));
        vertices.push_back(points[i] + side * (width * 0.5f));
        colors.push_back(colour);
        colors.push_back(colour);
        uvs.emplace_back(u, 0.0f);
        uvs.emplace_back(u, 1.0f);
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so `a` is the previous point's first vertex.
            // For i = 1 the triangles are 0, 1, 3 and 0, 3, 2.
            const int a = static_cast<int>(2 * i - 2);
            triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    if (!m_strip) {
        m_strip = std::make_shared<Mesh>();
        m_strip->SetName("Line:" + GetName());
    }
    // Every call overwrites the same mesh, so it holds the shape made for the latest camera.
    m_strip->Clear();
    m_strip->SetVertices(std::move(vertices));
    m_strip->SetColors(std::move(colors));
    m_strip->SetUVs(0, uvs);
    m_strip->SetTriangles(std::move(triangles), 0);
    const Material* material = GetSharedMaterial().get();
    if (!material) material = GetWorld()->Service<RenderSystem>().DefaultMaterial().get();
    // The vertices are already in world space, so a transform here would apply the object's
    // placement twice.
    out.Add(*m_strip, 0, *material, Matrix4x4::identity, BlockValues(), GetGameObject()->GetLayer());
}

}  // namespace engine
