#pragma once
#include <memory>

#include "platform/engine/Event.h"

class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

// What the customisation store and its screen announce.
class ObjectCustomisationEvents {
public:
    using ItemPtr = std::shared_ptr<ObjectCustomisationItemData>;
    using CategoryPtr = std::shared_ptr<ObjectCustomisationCategoryData>;

    inline static engine::Event<const ItemPtr&> ItemPurchased;
    inline static engine::Event<const ItemPtr&> ItemEquipped;
    inline static engine::Event<const CategoryPtr&> CategorySelected;
    inline static engine::Event<bool> ObjectCustomisationScreenShown;
    inline static engine::Event<> ObjectCustomisationButtonPressed;

    static void SendItemPurchased(const ItemPtr& item) { ItemPurchased.Send(item); }
    static void SendItemEquipped(const ItemPtr& item) { ItemEquipped.Send(item); }
    static void SendCategorySelected(const CategoryPtr& category) { CategorySelected.Send(category); }
    static void SendObjectCustomisationScreenShown(bool shown) { ObjectCustomisationScreenShown.Send(shown); }
    static void SendObjectCustomisationButtonPressed() { ObjectCustomisationButtonPressed.Send(); }
};

// Rewarded-video locations of the store.
struct ObjectCustomisationAdLocations {
    static constexpr const char* UNLOCK_ITEM = "reward_cosmetic";
};
