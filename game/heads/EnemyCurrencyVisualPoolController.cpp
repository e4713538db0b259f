/*
 * Hands out heads tinted for a currency. Awake builds one pool per usable template, keyed by the
 * template's index; Get then finds the currency, draws an index and configures a head from that
 * pool. Callers must expect null from Get.
 */
#include "game/heads/EnemyCurrencyVisualPoolController.h"

#include <cstdint>

#include "game/data/ZombieCurrencyData.h"
#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "game/pools/PoolBuilding.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/WallClock.h"

void EnemyCurrencyVisualPoolController::Reflect(engine::TypeInfo<EnemyCurrencyVisualPoolController>& t) {
    t.Field("m_templates", &EnemyCurrencyVisualPoolController::m_templates)
        .Field("m_amount", &EnemyCurrencyVisualPoolController::m_amount)
        .Field("m_enemyCurrencyDatas", &EnemyCurrencyVisualPoolController::m_enemyCurrencyDatas);
}

void EnemyCurrencyVisualPoolController::Awake() {
    if (GameManager* manager = ExistingGameManager()) {
        manager->SetEnemyCurrencyVisualPoolController(engine::Ref<EnemyCurrencyVisualPoolController>(this));
    }
    if (m_templates.empty()) return;
    // Whole division drops the remainder: 20 heads over 3 templates make 6 each, 18 in all. The
    // empty check above also prevents a division by zero.
    const int each = m_amount / static_cast<int>(m_templates.size());
    for (size_t i = 0; i < m_templates.size(); ++i) {
        BuildPool(m_pools, "EnemyCurrencyVisualPoolController", static_cast<int>(i), m_templates[i].Get(),
                  each, true, GetTransform());
    }
}

EnemyCurrencyVisual* EnemyCurrencyVisualPoolController::Get(const std::string& currencyId) {
    const std::shared_ptr<ZombieCurrencyData> data = GetDataFromID(currencyId);
    if (!data || !data->currencyMaterial || m_templates.empty()) return nullptr;
    const int64_t millisecond = engine::WallClock::Current()->NowEpochMs() % 1000;
    // The seed is the millisecond within the second, 0 to 999; a negative remainder is lifted, so
    // -250 becomes 750. Heads asked for in the same millisecond come from the same template.
    m_templatePick.Seed(static_cast<uint64_t>(millisecond < 0 ? millisecond + 1000 : millisecond));
    const int index = m_templatePick.NextInt(0, static_cast<int>(m_templates.size()));
    const auto found = m_pools.find(index);
    if (found == m_pools.end()) return nullptr;  // that template was not usable (logged when built)
    EnemyCurrencyVisual* head = found->second->GetElement();
    // Configured at every handout, since a reused head may still wear another currency's material.
    if (head) head->Config(found->second, data->currencyMaterial);
    return head;
}

std::shared_ptr<ZombieCurrencyData> EnemyCurrencyVisualPoolController::GetDataFromID(
    const std::string& currencyId) const {
    for (const std::shared_ptr<ZombieCurrencyData>& data : m_enemyCurrencyDatas)
        if (data && data->id == currencyId) return data;
    return nullptr;
}

std::vector<std::string> EnemyCurrencyVisualPoolController::GetAllActiveCurrencyIDs() const {
    std::vector<std::string> ids;
    // Empty slots in the authored list are skipped, so positions here need not match it.
    for (const std::shared_ptr<ZombieCurrencyData>& data : m_enemyCurrencyDatas)
        if (data) ids.push_back(data->id);
    return ids;
}
