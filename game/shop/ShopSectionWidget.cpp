/*
 * Fills a list by cloning an item template under a parent, and remembers the clones so that they
 * can be destroyed later. CreateItems only appends, so a fresh list needs DeleteItems first, which
 * is the order Config keeps.
 */
#include "game/shop/ShopSectionWidget.h"

#include "game/data/ShopUpgradeData.h"
#include "game/shop/ShopItemWidget.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"

void ShopSectionWidget::Reflect(engine::TypeInfo<ShopSectionWidget>& t) {
    t.Field("m_shopItemWidget", &ShopSectionWidget::m_shopItemWidget)
        .Field("m_shopItemWidgetParent", &ShopSectionWidget::m_shopItemWidgetParent);
}

void ShopSectionWidget::CreateItems(const std::vector<std::shared_ptr<ShopUpgradeData>>& items,
                                    ShopStationPopUp* popup) {
    const ShopItemWidget* itemTemplate = m_shopItemWidget.Get();
    if (!itemTemplate) return;
    for (const auto& item : items) {
        ShopItemWidget* widget = engine::Instantiate(itemTemplate, m_shopItemWidgetParent.Get());
        if (!widget) continue;
        // Switched on explicitly, so the clone shows whatever active state the template has.
        widget->GetGameObject()->SetActive(true);
        widget->Config(item, popup);
        m_spawnedShopItemWidgets.push_back(widget);
    }
}

void ShopSectionWidget::DeleteItems() {
    for (const auto& widget : m_spawnedShopItemWidgets) {
        // A widget may have been destroyed elsewhere in the meantime; its reference then gives
        // null and only the list entry is dropped.
        if (ShopItemWidget* live = widget.Get()) engine::Object::DestroyImmediate(live->GetGameObject());
    }
    m_spawnedShopItemWidgets.clear();
}

void ShopSectionWidget::Config(const std::vector<std::shared_ptr<ShopUpgradeData>>& items,
                               ShopStationPopUp* popup) {
    DeleteItems();
    CreateItems(items, popup);
}
