/*
 * Stores mesh geometry and checks it as it comes in. Vertices come first: SetTriangles and
 * AddBlendShapeFrame check their input against the current vertex list, and SetVertices derives
 * the bounds from it. Texture coordinates are kept as four components whatever width they arrive
 * in, with the real width beside them. The methods here that replace geometry finish with Changed,
 * which raises the version.
 */
#include "platform/render/Mesh.h"

#include "platform/engine/Error.h"
#include "platform/render/Shader.h"

namespace engine {

namespace {
// The sets live in a plain array with no bounds check of its own, so methods taking a channel call
// this before they index it.
void CheckChannel(int channel) {
    if (channel < 0 || channel >= Mesh::UV_CHANNELS) {
        throw Error("texture-coordinate set " + std::to_string(channel) + " does not exist (0..3)");
    }
}
}  // namespace

// A mesh begins with one empty sub-mesh, which keeps the count at 1 or more and gives the default
// sub-mesh 0 of SetTriangles a place to go.
Mesh::Mesh() : m_subMeshes(1), m_uid(NextRenderUid()) {}

// The version is not copied and starts at 1 again, which is unambiguous because the uid is new.
Mesh::Mesh(const Mesh& other)
    : Asset(other),
      m_name(other.m_name),
      m_vertices(other.m_vertices),
      m_normals(other.m_normals),
      m_colors(other.m_colors),
      m_subMeshes(other.m_subMeshes),
      m_blendShapes(other.m_blendShapes),
      m_bounds(other.m_bounds),
      m_uid(NextRenderUid()) {
    // Plain arrays cannot be copied in the initialiser list, so the sets and their widths are
    // copied one by one.
    for (int i = 0; i < UV_CHANNELS; ++i) {
        m_uvs[i] = other.m_uvs[i];
        m_uvDimensions[i] = other.m_uvDimensions[i];
    }
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_colors.clear();
    for (int i = 0; i < UV_CHANNELS; ++i) {
        m_uvs[i].clear();
        m_uvDimensions[i] = 0;
    }
    // One empty sub-mesh remains, the same state as in a new mesh. The name and uid also stay.
    m_subMeshes.assign(1, {});
    m_blendShapes.clear();
    m_bounds = Bounds();
    Changed();
}

// The bounds are computed anew here, which discards bounds given to SetBounds earlier, so custom
// bounds must be set after the vertices. Normals, colours, texture coordinates and triangles are
// left as they are.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    m_normals = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_colors = std::move(colors);
    Changed();
}

void Mesh::SetUVData(int channel, std::vector<Vector4> data, int dimension) {
    CheckChannel(channel);
    // The width must be worked out before the move below empties data. An empty list gets width 0,
    // which marks the set as absent.
    m_uvDimensions[channel] = data.empty() ? 0 : dimension;
    m_uvs[channel] = std::move(data);
    Changed();
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    std::vector<Vector4> data(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) data[i] = Vector4(uvs[i].x, uvs[i].y, 0.0f, 0.0f);
    SetUVData(channel, std::move(data), 2);
}

void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) {
    std::vector<Vector4> data(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) data[i] = Vector4(uvs[i]);
    SetUVData(channel, std::move(data), 3);
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) {
    SetUVData(channel, uvs, 4);
}

// Components beyond the requested width are dropped: a stored (1, 2, 3, 4) comes out as (1, 2).
// The channel is checked before out is cleared, so a bad channel leaves the caller's list
// untouched.
void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    CheckChannel(channel);
    out.clear();
    for (const Vector4& v : m_uvs[channel]) out.emplace_back(v.x, v.y);
}

void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const {
    CheckChannel(channel);
    out.clear();
    for (const Vector4& v : m_uvs[channel]) out.emplace_back(v.x, v.y, v.z);
}

void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const {
    CheckChannel(channel);
    out = m_uvs[channel];
}

int Mesh::GetUVDimension(int channel) const {
    CheckChannel(channel);
    return m_uvDimensions[channel];
}

const std::vector<Vector4>& Mesh::GetUVData(int channel) const {
    CheckChannel(channel);
    return m_uvs[channel];
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw Error("a mesh has at least one sub-mesh");
    // Shrinking drops the last triangle lists, and growing adds empty ones.
    m_subMeshes.resize(static_cast<size_t>(count));
    Changed();
}

// All checks run before anything is stored, so a call that throws leaves the mesh unchanged. With
// 4 vertices the valid indices are 0 to 3.
void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh > GetSubMeshCount()) {
        throw Error("sub-mesh " + std::to_string(subMesh) + " does not exist");
    }
    if (triangles.size() % 3 != 0) throw Error("a triangle list holds three indices per triangle");
    for (int index : triangles) {
        if (index < 0 || index >= GetVertexCount()) {
            throw Error("triangle index " + std::to_string(index) + " is outside the " +
                        std::to_string(GetVertexCount()) + " vertices");
        }
    }
    // With 2 sub-meshes, 2 appends a third one, while 3 has already been refused above because it
    // would leave a gap.
    if (subMesh == GetSubMeshCount()) m_subMeshes.emplace_back();
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= GetSubMeshCount()) {
        throw Error("sub-mesh " + std::to_string(subMesh) + " does not exist");
    }
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::GetTriangles() const {
    std::vector<int> all;
    for (const auto& list : m_subMeshes) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Sums the face normals at each vertex over all sub-meshes, so triangles that share a vertex are
// smoothed together even across sub-meshes. Vertices that are duplicated at one position stay
// separate and keep a hard edge.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size(), Vector3::zero);
    for (const auto& list : m_subMeshes) {
        // Written as i + 2 < size because size - 2 would wrap around to a huge number for an empty
        // list.
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const size_t a = static_cast<size_t>(list[i]), b = static_cast<size_t>(list[i + 1]),
                         c = static_cast<size_t>(list[i + 2]);
            // Indices were checked when the triangles were set, but a later SetVertices may have
            // brought a shorter list, so triangles that no longer fit are skipped.
            if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
            const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            // The cross product is added at full length, which is twice the area of the triangle,
            // so larger triangles weigh more. For a = (0, 0, 0), b = (0, 1, 0), c = (1, 0, 0) it
            // is (0, 0, -1).
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) n = n.Normalized();
    m_normals = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box when
    // the mesh lies away from it.
    Vector3 low = m_vertices.front(), high = m_vertices.front();
    for (const Vector3& v : m_vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    // Extents are half the size: x values from -1 to 3 give a centre of 1 and an extent of 2.
    m_bounds.center = (low + high) * 0.5f;
    m_bounds.extents = (high - low) * 0.5f;
}

const std::string& Mesh::GetBlendShapeName(int shape) const {
    if (shape < 0 || shape >= GetBlendShapeCount())
        throw Error("blend shape " + std::to_string(shape) + " does not exist");
    return m_blendShapes[static_cast<size_t>(shape)].name;
}

// Gives -1 for an unknown name, which AddBlendShapeFrame takes as the sign to create the shape.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < m_blendShapes.size(); ++i) {
        if (m_blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Mesh::GetBlendShapeFrameCount(int shape) const {
    if (shape < 0 || shape >= GetBlendShapeCount())
        throw Error("blend shape " + std::to_string(shape) + " does not exist");
    return static_cast<int>(m_blendShapes[static_cast<size_t>(shape)].frames.size());
}

void Mesh::AddBlendShapeFrame(const std::string& name, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents) {
    const size_t count = m_vertices.size();
    if (deltaVertices.size() != count || (!deltaNormals.empty() && deltaNormals.size() != count) ||
        (!deltaTangents.empty() && deltaTangents.size() != count)) {
        throw Error("blend shape '" + name + "': the offset lists must match the " + std::to_string(count) +
                    " vertices");
    }
    // Missing normal and tangent offsets are filled with zeros after the length check, so a stored
    // frame has three lists of equal length.
    if (deltaNormals.empty()) deltaNormals.assign(count, Vector3::zero);
    if (deltaTangents.empty()) deltaTangents.assign(count, Vector3::zero);
    int index = GetBlendShapeIndex(name);
    if (index < 0) {
        m_blendShapes.push_back({name, {}});
        index = GetBlendShapeCount() - 1;
    }
    BlendShape& shape = m_blendShapes[static_cast<size_t>(index)];
    // Weights must rise strictly: 50 then 100 is accepted, a second 50 is not. A shape created
    // just above has no frames and passes, so this error cannot leave an empty shape behind.
    if (!shape.frames.empty() && !(weight > shape.frames.back().weight)) {
        throw Error("blend shape '" + name + "': frame weights must grow");
    }
    shape.frames.push_back(
        {weight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
    Changed();
}

void Mesh::GetBlendShapeFrameVertices(int shape, int frame, std::vector<Vector3>& deltaVertices,
                                      std::vector<Vector3>& deltaNormals,
                                      std::vector<Vector3>& deltaTangents) const {
    // GetBlendShapeFrameCount throws for a bad shape, so both indices are known to be valid once
    // this test is passed.
    if (frame < 0 || frame >= GetBlendShapeFrameCount(shape)) {
        throw Error("blend shape " + std::to_string(shape) + " has no frame " + std::to_string(frame));
    }
    const BlendShapeFrame& f = m_blendShapes[static_cast<size_t>(shape)].frames[static_cast<size_t>(frame)];
    deltaVertices = f.deltaVertices;
    deltaNormals = f.deltaNormals;
    deltaTangents = f.deltaTangents;
}

}  // namespace engine
