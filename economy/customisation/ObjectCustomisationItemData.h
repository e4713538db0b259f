#pragma once
#include <cstdint>
#include <memory>

#include "economy/inventory/InventoryItemData.h"

class ObjectCustomisationCategoryData;

namespace engine {
template <class T>
class TypeInfo;
}

// One item of the customisation store, authored: its category, its price in the default currency
// and how it can be had.
class ObjectCustomisationItemData : public InventoryItemData {
public:
    static void Reflect(engine::TypeInfo<ObjectCustomisationItemData>& t);

    std::shared_ptr<ObjectCustomisationCategoryData> category;
    int32_t price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;
    // Won only through the category's random unlock.
    bool isRandomUnlock = false;
};
