#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ShopItemWidget;
class ShopStationPopUp;
class ShopUpgradeData;

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The shop popup's item list: one item widget per item of the selected section, in order.
class ShopSectionWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ShopSectionWidget>& t);

    void CreateItems(const std::vector<std::shared_ptr<ShopUpgradeData>>& items, ShopStationPopUp* popup);
    // Destroys every item widget at once (their actions and subscriptions end with them).
    void DeleteItems();
    void Config(const std::vector<std::shared_ptr<ShopUpgradeData>>& items, ShopStationPopUp* popup);

    const std::vector<engine::Ref<ShopItemWidget>>& GetItems() const { return m_spawnedShopItemWidgets; }

private:
    engine::Ref<ShopItemWidget> m_shopItemWidget;
    engine::Ref<engine::Transform> m_shopItemWidgetParent;
    std::vector<engine::Ref<ShopItemWidget>> m_spawnedShopItemWidgets;
};
