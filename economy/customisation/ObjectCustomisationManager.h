#pragma once
#include <memory>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "economy/inventory/ItemInventory.h"

class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

namespace engine {
template <class T>
class TypeInfo;
}

// The customisation store: items grouped in categories, their state on an item inventory. This
// build answers only whether a random unlock is affordable (the badges ask); a scene may hold one,
// otherwise the accessor makes an empty store, which can afford nothing.
class ObjectCustomisationManager : public BNCore::MonoSingleton<ObjectCustomisationManager> {
public:
    static constexpr const char* OBJECT_CUSTOMISATION_INVENTORY_ID = "ociid";
    static constexpr const char* RANDOM_UNLOCK_INDEX = "object_customisation_random_unlock_index";

    static void Reflect(engine::TypeInfo<ObjectCustomisationManager>& t);

    // The category's next random unlock: its price (the saved count of random unlocks bought, kept
    // within the price list, picks it) is affordable in the default currency, and the store still has
    // a locked random-unlock item of that category. A category without prices can afford none.
    bool CanAffordRandomUnlock(const std::shared_ptr<ObjectCustomisationCategoryData>& categoryData);
    // CanAffordRandomUnlock for some category of the display order.
    bool CanAffordAnyRandomUnlock();

    const std::vector<std::shared_ptr<ObjectCustomisationCategoryData>>& Categories() const {
        return m_categoryOrder;
    }
    ItemInventory& Inventory() { return m_inventory; }

protected:
    void Init() override {}
    void Start() override;

private:
    // The inventory under "ociid", with the default items as its defaults.
    void SetupInventory();

    std::vector<std::shared_ptr<ObjectCustomisationCategoryData>> m_categoryOrder;
    std::vector<std::shared_ptr<ObjectCustomisationItemData>> m_itemsOrder;
    ItemInventory m_inventory;
};
