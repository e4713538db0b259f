/*
 * Drives a button that shows a cosmetic with an unlock count and equips the next cosmetic when
 * pressed. Start draws it and then decides whether its object is active; a press equips and
 * redraws. The state comes from CosmeticManager, and without one each step does nothing.
 */
#include "economy/cosmetics/CosmeticButton.h"

#include <string>

#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CosmeticButton::Reflect(engine::TypeInfo<CosmeticButton>& t) {
    t.Field("m_cosmeticIcon", &CosmeticButton::m_cosmeticIcon)
        .Field("m_cosmeticLabel", &CosmeticButton::m_cosmeticLabel)
        .Field("m_unlockNumDisplay", &CosmeticButton::m_unlockNumDisplay)
        .Field("m_displayNextItem", &CosmeticButton::m_displayNextItem)
        .Method("OnCosmticButtonPressed", &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::Start() {
    CosmeticManager* manager = CosmeticManager::Instance();
    if (!manager) return;
    m_activeCosmeticData = manager->GetEquippedCosmetic();
    UpdateVisuals();
    CheckIsActive();
}

void CosmeticButton::UpdateVisuals() {
    CosmeticManager* manager = CosmeticManager::Instance();
    if (!manager) return;
    const std::shared_ptr<CosmeticData> shown =
        m_displayNextItem ? manager->GetCosmeticFromClientID(manager->GetNextCosmeticID())
                          : manager->GetEquippedCosmetic();
    if (m_cosmeticIcon && shown)
        m_cosmeticIcon->SetSprite(shown->buttonImage ? shown->buttonImage : shown->displayImage);
    if (m_unlockNumDisplay) {
        // The total is one more than the manager's count: 3 unlocks with 9 cosmetics reads "3/10".
        m_unlockNumDisplay->SetText(std::to_string(manager->NumberOfUnlocks()) + "/" +
                                    std::to_string(static_cast<long long>(manager->NumberOfCosmetics()) + 1));
    }
}

void CosmeticButton::CheckIsActive() {
    CosmeticManager* manager = CosmeticManager::Instance();
    if (!manager) return;
    // Strictly more than the minimum, so exactly MIN_NUM_UNLOCKS still hides the button.
    GetGameObject()->SetActive(manager->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}

void CosmeticButton::OnCosmticButtonPressed() {
    CosmeticManager* manager = CosmeticManager::Instance();
    if (!manager) return;
    m_activeCosmeticData = manager->GetNextCosmetic();
    // Equipped before the redraw, so UpdateVisuals asks the manager after the change.
    if (m_activeCosmeticData) manager->EquipCosmetic(m_activeCosmeticData->clientID);
    UpdateVisuals();
}
