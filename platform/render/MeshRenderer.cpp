/*
 * Submits the mesh of the MeshFilter on the same object for drawing and reports its bounds in
 * world space. Both methods look the filter up on each call, so a changed mesh takes effect
 * without being registered here, and a missing filter or mesh just yields nothing.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace engine {

void MeshRenderer::Reflect(TypeInfo<MeshRenderer>& t) {
    t.Inherit<RendererComponent>();
}

bool MeshRenderer::GetWorldBounds(Bounds& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // On false, `out` is left as the caller passed it.
    if (!filter || !filter->GetSharedMesh()) return false;
    out = filter->GetSharedMesh()->GetBounds().Transformed(GetTransform()->GetLocalToWorldMatrix());
    return true;
}

void MeshRenderer::Collect(DrawCollector& out, const CameraView&) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh()) return;
    CollectMesh(*this, *filter->GetSharedMesh(), out, BlockValues());
}

void MeshRenderer::CollectMesh(RendererComponent& renderer, const Mesh& mesh, DrawCollector& out,
                               const PropertySheet* properties) {
    const auto& materials = renderer.GetSharedMaterials();
    if (materials.empty() || mesh.GetVertexCount() == 0) return;
    const Matrix4x4 matrix = renderer.GetTransform()->GetLocalToWorldMatrix();
    const int layer = renderer.GetGameObject()->GetLayer();
    const int subMeshes = mesh.GetSubMeshCount();
    for (size_t i = 0; i < materials.size(); ++i) {
        // An empty slot skips its draw but still uses up its number, so later materials keep their
        // sub-meshes.
        if (!materials[i]) continue;
        // With 2 sub-meshes and 3 materials, slots 0, 1 and 2 draw sub-meshes 0, 1 and 1.
        const int subMesh = std::min(static_cast<int>(i), subMeshes - 1);
        out.Add(mesh, subMesh, *materials[i], matrix, properties, layer);
    }
}

}  // namespace engine
