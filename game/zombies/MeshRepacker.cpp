/*
 * Bakes one blend shape frame into spare texture coordinate channels of a new mesh, leaving the
 * source untouched. RepackMesh is the null-tolerant entry for callers holding a component, and the
 * static Repack does the work without one.
 */
#include "game/zombies/MeshRepacker.h"

#include <cstddef>
#include <vector>

#include "platform/engine/TypeInfo.h"
#include "platform/render/Mesh.h"

void MeshRepacker::Reflect(engine::TypeInfo<MeshRepacker>&) {}

std::shared_ptr<engine::Mesh> MeshRepacker::RepackMesh(const std::shared_ptr<engine::Mesh>& mesh) const {
    return mesh ? Repack(*mesh) : nullptr;
}

std::shared_ptr<engine::Mesh> MeshRepacker::Repack(const engine::Mesh& source) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(source.GetName() + ":repacked");
    mesh->SetVertices(source.GetVertices());
    // Only submesh 0 is carried over; the triangles of further submeshes are left out.
    if (source.GetSubMeshCount() > 0) mesh->SetTriangles(source.GetTriangles(0), 0);
    std::vector<engine::Vector4> uv0;
    source.GetUVs(0, uv0);
    if (!uv0.empty()) mesh->SetUVs(0, uv0);
    mesh->SetNormals(source.GetNormals());

    const size_t count = static_cast<size_t>(source.GetVertexCount());
    // Sized to the vertex count up front, so a mesh without blend shapes still packs one entry per
    // vertex.
    std::vector<engine::Vector3> deltaVertices(count);
    std::vector<engine::Vector3> deltaNormals(count);
    std::vector<engine::Vector3> deltaTangents;
    if (source.GetBlendShapeCount() > 0 && source.GetBlendShapeFrameCount(0) > 0) {
        source.GetBlendShapeFrameVertices(0, 0, deltaVertices, deltaNormals, deltaTangents);
        // A frame without normal offsets (or a short list) animates positions only.
        deltaVertices.resize(count);
        // The packing loop indexes both lists up to count, so neither may stay shorter.
        deltaNormals.resize(count);
    }
    std::vector<engine::Vector2> uv1(count);
    std::vector<engine::Vector2> uv2(count);
    std::vector<engine::Vector2> uv3(count);
    // Six offsets fill three pairs: position (1, 2, 3) and normal (4, 5, 6) become uv1 = (1, 2),
    // uv2 = (3, 4), uv3 = (5, 6). Tangent offsets are not packed.
    for (size_t i = 0; i < count; ++i) {
        uv1[i] = {deltaVertices[i].x, deltaVertices[i].y};
        uv2[i] = {deltaVertices[i].z, deltaNormals[i].x};
        uv3[i] = {deltaNormals[i].y, deltaNormals[i].z};
    }
    mesh->SetUVs(1, uv1);
    mesh->SetUVs(2, uv2);
    mesh->SetUVs(3, uv3);
    mesh->RecalculateBounds();
    return mesh;
}
