// Set-up of the customisation store: pools, remote data, sorting and the inventory.
#include "economy/customisation/ObjectCustomisationManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "core/splash/GameSettingsEvents.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameplaySettings.h"
#include "settings/remote/ObjectCustomisationSettings.h"

namespace {

template <class T>
void AddOnce(std::vector<std::shared_ptr<T>>& pool, const std::shared_ptr<T>& entry) {
    if (entry && std::find(pool.begin(), pool.end(), entry) == pool.end()) pool.push_back(entry);
}

}  // namespace

void ObjectCustomisationManager::Reflect(engine::TypeInfo<ObjectCustomisationManager>& t) {
    t.Field("m_useLocalData", &ObjectCustomisationManager::m_useLocalData)
        .Field("m_categoryOrder", &ObjectCustomisationManager::m_categoryOrder)
        .Field("m_itemsOrder", &ObjectCustomisationManager::m_itemsOrder)
        .Field("m_showDefaultItems", &ObjectCustomisationManager::m_showDefaultItems)
        .Field("m_equipAsSingleCategory", &ObjectCustomisationManager::m_equipAsSingleCategory)
        .Field("m_progressRewardList", &ObjectCustomisationManager::m_progressRewardList);
}

void ObjectCustomisationManager::Init() {
    CreateRawData();
    // The subscription belongs to this component, so the handler never outlives it.
    m_settingsUpdated =
        BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe([this] { GameSettingsUpdated(); });
}

void ObjectCustomisationManager::Start() {
    if (m_useLocalData) {
        SortData();
    } else {
        UpdateDataFromServer();
    }
    SetupInventory();
}

void ObjectCustomisationManager::OnDestroy() {
    m_settingsUpdated = engine::Subscription();
    MonoSingleton<ObjectCustomisationManager>::OnDestroy();
}

void ObjectCustomisationManager::GameSettingsUpdated() {
    UpdateDataFromServer();
    SetupInventory();
}

void ObjectCustomisationManager::CreateRawData() {
    for (const auto& category : m_categoryOrder) AddOnce(m_rawListCategories, category);
    for (const auto& item : m_itemsOrder) AddOnce(m_rawListItems, item);
    if (m_useLocalData) {
        for (const auto& item : m_progressRewardList) AddOnce(m_rawListItems, item);
    }
}

void ObjectCustomisationManager::UpdateDataFromServer() {
    if (m_useLocalData) return;
    BNGameSettings::GameSettings* document = Brenlo::GetGameSettings();
    const auto* settings = document && document->gameplaySettings
                               ? document->gameplaySettings->objectCustomisationSettings.get()
                               : nullptr;
    if (!settings) {
        engine::Log::Error("Object customisation settings are null");
        return;
    }
    std::vector<CategoryPtr> categories;
    ItemList items;
    if (settings->categoryData) {
        for (const auto& serverCategory : *settings->categoryData) {
            if (!serverCategory) continue;
            CategoryPtr category = FindCategory(serverCategory->clientID);
            if (!category) {
                engine::Log::Error(serverCategory->clientID + " doesn't match any local category");
                continue;
            }
            category->randomUnlockPrices.clear();
            if (serverCategory->randomUnlockPrices) {
                // A negative price would pay the player for buying.
                for (int32_t price : *serverCategory->randomUnlockPrices)
                    category->randomUnlockPrices.push_back(std::max<int32_t>(0, price));
            }
            if (serverCategory->itemData) {
                for (const auto& serverItem : *serverCategory->itemData) {
                    if (!serverItem) continue;
                    ItemPtr item = FindItem(serverItem->clientID);
                    if (!item) {
                        engine::Log::Error(serverItem->clientID + " doesn't match any local category");
                        continue;
                    }
                    item->price = std::max<int32_t>(0, serverItem->price);
                    item->isDefault = serverItem->isDefault;
                    item->isRewardVideo = serverItem->isRewardVideo;
                    item->isRandomUnlock = serverItem->isRandomUnlock;
                    item->category = category;
                    items.push_back(item);
                }
            }
            categories.push_back(category);
        }
    }
    m_categoryOrder = std::move(categories);
    m_itemsOrder = std::move(items);
    SortList();
    SortData();
    if (settings->progressRewardList) {
        m_progressRewardList.clear();
        for (const std::string& id : *settings->progressRewardList) {
            if (ItemPtr item = FindItem(id)) m_progressRewardList.push_back(item);
        }
    }
}

std::unordered_map<std::string, int> ObjectCustomisationManager::GetCategoryOrder() const {
    std::unordered_map<std::string, int> positions;
    for (size_t i = 0; i < m_categoryOrder.size(); ++i) {
        const auto& category = m_categoryOrder[i];
        if (!category) continue;
        if (category->clientID.empty()) {
            engine::Log::Error("One category data is missing the client ID");
            continue;
        }
        if (positions.count(category->clientID)) {
            engine::Log::Error("Dupped category " + category->clientID);
            continue;
        }
        positions[category->clientID] = static_cast<int>(i);
    }
    return positions;
}

void ObjectCustomisationManager::SortList() {
    const auto positions = GetCategoryOrder();
    auto positionOf = [&positions](const ItemPtr& item) -> std::optional<int> {
        if (!item->category) return std::nullopt;
        auto found = positions.find(item->category->clientID);
        return found == positions.end() ? std::nullopt : std::optional<int>(found->second);
    };
    // Missing items first, then items whose category has no position, then by position.
    std::stable_sort(m_itemsOrder.begin(), m_itemsOrder.end(),
                     [&positionOf](const ItemPtr& a, const ItemPtr& b) {
                         if (!a || !b) return !a && b;
                         const std::optional<int> pa = positionOf(a);
                         const std::optional<int> pb = positionOf(b);
                         if (!pa || !pb) return !pa && pb;
                         return *pa < *pb;
                     });
}

void ObjectCustomisationManager::SortData() {
    m_sortedItems.clear();
    for (const auto& item : m_itemsOrder) {
        // An item without a category belongs to no tab.
        if (!item || !item->category) continue;
        ItemList* list = SortedListOf(item->category);
        if (!list) {
            m_sortedItems.emplace_back(item->category, ItemList{});
            list = &m_sortedItems.back().second;
        }
        list->push_back(item);
    }
}

ObjectCustomisationManager::ItemList* ObjectCustomisationManager::SortedListOf(const CategoryPtr& category) {
    for (auto& [key, list] : m_sortedItems) {
        if (key == category) return &list;
    }
    return nullptr;
}

void ObjectCustomisationManager::SetupInventory() {
    std::vector<std::string> defaults;
    for (const auto& item : m_itemsOrder) {
        if (item && item->isDefault) defaults.push_back(item->clientID);
    }
    m_inventory.ConfigureSystem(defaults, OBJECT_CUSTOMISATION_INVENTORY_ID);

    // An older build kept the lists per category; they are taken over once and removed.
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    for (const auto& category : m_categoryOrder) {
        if (!category) continue;
        const auto unlocked = Brenlo::GetList<std::string>(LEGACY_UNLOCKED_ITEMS, category->clientID);
        if (!unlocked.empty()) {
            for (const std::string& id : unlocked) m_inventory.UnlockItem(id);
            if (core) core->DeleteKey(LEGACY_UNLOCKED_ITEMS, category->clientID);
        }
        const auto equipped = Brenlo::GetList<std::string>(LEGACY_EQUIPPED_ITEMS, category->clientID);
        if (!equipped.empty()) {
            for (const std::string& id : equipped) m_inventory.Equip(id);
            if (core) core->DeleteKey(LEGACY_EQUIPPED_ITEMS, category->clientID);
        }
    }
}
