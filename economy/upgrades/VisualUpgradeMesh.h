#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/ParticleSystem.h"

// On a spawned upgrade mesh: the effects that play when the mesh is swapped in.
class VisualUpgradeMesh : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<VisualUpgradeMesh>& t);

    // Plays each effect in order; one that is gone is skipped.
    void PlayMeshSwapVFX();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_meshSwapVFX;
};
