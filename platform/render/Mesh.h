#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Bounds.h"

namespace engine {

// Geometry built at run time or loaded from `<path>.mesh.json`: vertices, normals, colours, four
// texture-coordinate sets of 2 to 4 components each, triangle lists per sub-mesh (front faces wind
// clockwise seen from the front), and blend shapes whose frames hold position and normal offsets.
// Attribute lists shorter or longer than the vertex list are not drawn.
class Mesh : public Asset {
public:
    static constexpr int UV_CHANNELS = 4;

    struct BlendShapeFrame {
        float weight = 100.0f;
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;
        std::vector<Vector3> deltaTangents;
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };

    Mesh();
    // A copy with its own identity (back ends see a new mesh).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Removes every vertex, attribute, triangle and blend shape.
    void Clear();

    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& GetNormals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Color>& GetColors() const { return m_colors; }
    void SetColors(std::vector<Color> colors);

    // A texture-coordinate set, 0..3, of 2, 3 or 4 components; an empty list removes it. Throws
    // engine::Error for a channel outside 0..3.
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector3>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);
    // The set as 2, 3 or 4 components (missing ones read 0); empty when the set is absent.
    void GetUVs(int channel, std::vector<Vector2>& out) const;
    void GetUVs(int channel, std::vector<Vector3>& out) const;
    void GetUVs(int channel, std::vector<Vector4>& out) const;
    // 0 when the set is absent.
    int GetUVDimension(int channel) const;
    // The set padded to 4 components (what back ends upload).
    const std::vector<Vector4>& GetUVData(int channel) const;

    int GetSubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // Indices into the vertex list, three per triangle; throws engine::Error for an index outside
    // the vertex list, a count that is not a multiple of 3 or a sub-mesh outside 0..count (a
    // sub-mesh at count is added).
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, one after another.
    std::vector<int> GetTriangles() const;

    // Flat-shaded by triangle, summed per vertex and normalised.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }
    // Widens the bounds (for vertex animation that moves vertices outside them, say).
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }

    int GetBlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    const std::string& GetBlendShapeName(int shape) const;
    int GetBlendShapeIndex(const std::string& name) const;
    int GetBlendShapeFrameCount(int shape) const;
    // Adds a frame to the shape of that name (a new shape when there is none); the lists must be
    // as long as the vertex list (tangents may be empty).
    void AddBlendShapeFrame(const std::string& name, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents = {});
    // Copies a frame's offsets; throws engine::Error for a shape or frame that does not exist.
    void GetBlendShapeFrameVertices(int shape, int frame, std::vector<Vector3>& deltaVertices,
                                    std::vector<Vector3>& deltaNormals,
                                    std::vector<Vector3>& deltaTangents) const;
    void ClearBlendShapes() { m_blendShapes.clear(); }

    std::uint64_t Uid() const { return m_uid; }
    // Grows with every change, so that back ends upload again.
    std::uint64_t Version() const { return m_version; }

private:
    void SetUVData(int channel, std::vector<Vector4> data, int dimension);
    void Changed() { ++m_version; }

    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Color> m_colors;
    std::vector<Vector4> m_uvs[UV_CHANNELS];
    int m_uvDimensions[UV_CHANNELS] = {0, 0, 0, 0};
    std::vector<std::vector<int>> m_subMeshes;
    std::vector<BlendShape> m_blendShapes;
    Bounds m_bounds;
    std::uint64_t m_uid;
    std::uint64_t m_version = 1;
};

}  // namespace engine
