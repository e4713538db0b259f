#include "economy/customisation/ObjectCustomisationManager.h"

#include <string>

#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "platform/engine/TypeInfo.h"

void ObjectCustomisationManager::Reflect(engine::TypeInfo<ObjectCustomisationManager>& t) {
    t.Field("m_categoryOrder", &ObjectCustomisationManager::m_categoryOrder)
        .Field("m_itemsOrder", &ObjectCustomisationManager::m_itemsOrder);
}

void ObjectCustomisationManager::Start() {
    SetupInventory();
}

void ObjectCustomisationManager::SetupInventory() {
    std::vector<std::string> defaults;
    for (const auto& item : m_itemsOrder) {
        if (item && item->isDefault) defaults.push_back(item->clientID);
    }
    m_inventory.ConfigureSystem(defaults, OBJECT_CUSTOMISATION_INVENTORY_ID);
}
