/*
 * Exposes the effect list and the play call to the engine by name, so PlayMeshSwapVFX can be
 * reached through reflection as well as from C++.
 */
#include "economy/upgrades/VisualUpgradeMesh.h"

#include "platform/engine/TypeInfo.h"

void VisualUpgradeMesh::Reflect(engine::TypeInfo<VisualUpgradeMesh>& t) {
    t.Field("m_meshSwapVFX", &VisualUpgradeMesh::m_meshSwapVFX)
        .Method("PlayMeshSwapVFX", &VisualUpgradeMesh::PlayMeshSwapVFX);
}

void VisualUpgradeMesh::PlayMeshSwapVFX() {
    for (const engine::Ref<engine::ParticleSystem>& vfx : m_meshSwapVFX) {
        if (vfx) vfx->Play();
    }
}
