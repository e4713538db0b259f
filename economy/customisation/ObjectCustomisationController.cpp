#include "economy/customisation/ObjectCustomisationController.h"

#include "economy/customisation/ObjectCustomisationItem.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "platform/engine/TypeInfo.h"

void ObjectCustomisationController::Reflect(engine::TypeInfo<ObjectCustomisationController>&) {}

void ObjectCustomisationController::Awake() {
    Collect();
    for (auto& piece : m_cosmetics) {
        if (piece) piece->Config();
    }
}

void ObjectCustomisationController::OnDestroy() {
    if (!m_collected) Collect();
    for (auto& piece : m_cosmetics) {
        if (piece) piece->Clean();
    }
    BaseBehaviour::OnDestroy();
}

void ObjectCustomisationController::Collect() {
    m_collected = true;
    m_cosmetics.clear();
    m_sortedCosmetics.clear();
    for (ObjectCustomisationItem* piece :
         GetGameObject()->GetComponentsInChildren<ObjectCustomisationItem>(true)) {
        m_cosmetics.emplace_back(piece);
        const std::string id = piece->Data() ? piece->Data()->clientID : std::string();
        m_sortedCosmetics[id].emplace_back(piece);
    }
}

engine::GameObject* ObjectCustomisationController::GetCurrentCustomization() const {
    for (const auto& piece : m_cosmetics) {
        if (piece && piece->GetGameObject()->IsActiveSelf()) return piece->GetGameObject();
    }
    return nullptr;
}
