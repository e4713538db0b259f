/*
 * Builds one fixed-size effect pool per authored entry on waking and lends effects out by type. An
 * effect may be moved under another parent while in use, so each loan also tells it to come back
 * under this controller.
 */
#include "game/pools/ParticlePoolController.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "game/pools/PoolBuilding.h"
#include "platform/engine/TypeInfo.h"

void ParticlePoolController::ParticlePoolData::Reflect(engine::TypeInfo<ParticlePoolData>& t) {
    t.Field("m_particleType", &ParticlePoolData::m_particleType)
        .Field("m_template", &ParticlePoolData::m_template)
        .Field("m_amount", &ParticlePoolData::m_amount);
}

void ParticlePoolController::Reflect(engine::TypeInfo<ParticlePoolController>& t) {
    t.Field("m_datas", &ParticlePoolController::m_datas);
}

void ParticlePoolController::Awake() {
    if (GameManager* manager = ExistingGameManager()) {
        manager->SetParticlePoolController(engine::Ref<ParticlePoolController>(this));
    }
    for (const ParticlePoolData& data : m_datas) {
        // The `false` fixes the pool's size at `m_amount`, unlike the growable bullet pools.
        BuildPool(m_pools, "ParticlePoolController", data.m_particleType, data.m_template.Get(),
                  data.m_amount, false, GetTransform());
    }
}

ParticlePoolBase* ParticlePoolController::Get(GameEnums::ParticleType type, bool playOnStart) {
    const auto found = m_pools.find(type);
    if (found == m_pools.end()) return nullptr;
    ParticlePoolBase* element = found->second->GetElement(GetTransform(), true);
    // An exhausted pool is a normal case here, so callers must be ready for null.
    if (!element) return nullptr;
    // Pool and parent are stored before the effect plays, so its stop report already has somewhere
    // to return it.
    element->Config(found->second, GetTransform(), playOnStart);
    return element;
}
