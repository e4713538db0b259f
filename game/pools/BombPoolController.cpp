/*
 * Requests a pool for each configured bomb entry in Awake and lends bombs out through Get.
 */
#include "game/pools/BombPoolController.h"

#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "game/pools/PoolBuilding.h"
#include "platform/engine/TypeInfo.h"

void BombPoolController::BombPoolData::Reflect(engine::TypeInfo<BombPoolData>& t) {
    t.Field("m_bombType", &BombPoolData::m_bombType)
        .Field("m_template", &BombPoolData::m_template)
        .Field("m_amount", &BombPoolData::m_amount);
}

void BombPoolController::Reflect(engine::TypeInfo<BombPoolController>& t) {
    t.Field("m_datas", &BombPoolController::m_datas);
}

void BombPoolController::Awake() {
    // The pools are built even when there is no game manager to tell.
    if (GameManager* manager = ExistingGameManager()) {
        manager->SetBombPoolController(engine::Ref<BombPoolController>(this));
    }
    for (const BombPoolData& data : m_datas) {
        BuildPool(m_pools, "BombPoolController", data.m_bombType, data.m_template.Get(), data.m_amount, true,
                  GetTransform());
    }
}

// Answers null for a type without a pool or when the pool gives no element.
Bomb* BombPoolController::Get(GameEnums::BombType type) {
    const auto found = m_pools.find(type);
    if (found == m_pools.end()) return nullptr;
    Bomb* element = found->second->GetElement();
    // Without this, ReturnToPool could find no pool and would destroy the bomb.
    if (element) element->Config(found->second);
    return element;
}
