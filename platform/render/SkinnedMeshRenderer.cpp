/*
 * Draws a shared mesh at the object's transform by passing it, with this renderer's block values,
 * to MeshRenderer's collection routine, and derives world bounds from the same mesh.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(TypeInfo<SkinnedMeshRenderer>& t) {
    t.Inherit<RendererComponent>().Field("m_sharedMesh", &SkinnedMeshRenderer::m_sharedMesh);
}

bool SkinnedMeshRenderer::GetWorldBounds(Bounds& out) const {
    // Without a mesh, out is left untouched.
    if (!m_sharedMesh) return false;
    out = m_sharedMesh->GetBounds().Transformed(GetTransform()->GetLocalToWorldMatrix());
    return true;
}

void SkinnedMeshRenderer::Collect(DrawCollector& out, const CameraView&) {
    if (m_sharedMesh) MeshRenderer::CollectMesh(*this, *m_sharedMesh, out, BlockValues());
}

}  // namespace engine
