/*
 * Holds an object's mesh, shared until GetMesh first swaps in a private copy, which GetSharedMesh
 * then returns too.
 */
#include "platform/render/MeshFilter.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Mesh.h"

namespace engine {

void MeshFilter::Reflect(TypeInfo<MeshFilter>& t) {
    t.Field("m_mesh", &MeshFilter::m_mesh);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // A newly set mesh counts as shared, so the next GetMesh copies it.
    m_ownsMesh = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (m_mesh && !m_ownsMesh) {
        m_mesh = std::make_shared<Mesh>(*m_mesh);
        m_ownsMesh = true;
    }
    return m_mesh;
}

}  // namespace engine
