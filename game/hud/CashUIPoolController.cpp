/*
 * Builds the coin icon pool on waking and lends icons from it. The controller enters the manager's
 * slot before the pool is made, so it can be found there even when building fails, and Get then
 * returns null.
 */
#include "game/hud/CashUIPoolController.h"

#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void CashUIPoolController::Reflect(engine::TypeInfo<CashUIPoolController>& t) {
    t.Field("m_template", &CashUIPoolController::m_template)
        .Field("m_amount", &CashUIPoolController::m_amount);
}

void CashUIPoolController::Awake() {
    if (GameManager* manager = ExistingGameManager())
        manager->SetCashUIPoolController(engine::Ref<CashUIPoolController>(this));
    if (!m_template) {
        engine::Log::Error("CashUIPoolController: no icon template; no coin icons will fly");
        return;
    }
    try {
        // A failed build is logged and leaves m_pool empty; play goes on without icons.
        m_pool = std::make_shared<CashUIPool>(true, m_template.Get(), m_amount, GetTransform());
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string("CashUIPoolController: ") + error.what());
    }
}

CashUI* CashUIPoolController::Get() {
    if (!m_pool) return nullptr;
    CashUI* icon = m_pool->GetElement();
    // The icon needs this to find its way back after its flight.
    if (icon) icon->SetPool(m_pool);
    return icon;
}
