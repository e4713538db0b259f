/*
 * Builds one growable bullet pool per authored entry on waking, then serves bullets from them by
 * type. Each bullet handed out carries a weak link to its pool, which it later uses to return
 * itself.
 */
#include "game/pools/BulletPoolController.h"

#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "game/pools/PoolBuilding.h"
#include "platform/engine/TypeInfo.h"

void BulletPoolController::BulletPoolData::Reflect(engine::TypeInfo<BulletPoolData>& t) {
    t.Field("m_bulletType", &BulletPoolData::m_bulletType)
        .Field("m_template", &BulletPoolData::m_template)
        .Field("m_amount", &BulletPoolData::m_amount);
}

void BulletPoolController::Reflect(engine::TypeInfo<BulletPoolController>& t) {
    t.Field("m_datas", &BulletPoolController::m_datas);
}

void BulletPoolController::Awake() {
    if (GameManager* manager = ExistingGameManager()) {
        manager->SetBulletPoolController(engine::Ref<BulletPoolController>(this));
    }
    for (const BulletPoolData& data : m_datas) {
        // The `true` makes the pool growable; this object's transform is the parent given to it.
        BuildPool(m_pools, "BulletPoolController", data.m_bulletType, data.m_template.Get(), data.m_amount,
                  true, GetTransform());
    }
}

Bullet* BulletPoolController::Get(GameEnums::BulletType type) {
    const auto found = m_pools.find(type);
    if (found == m_pools.end()) return nullptr;
    Bullet* element = found->second->GetElement();
    // Set on every hand-out, so a bullet newly made by a growing pool knows its pool too.
    if (element) element->Config(found->second);
    return element;
}
