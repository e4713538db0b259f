#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/shop/ShopActionList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class ShopItemAnimator;
class ShopItemInfo;
class ShopStationPopUp;
class ShopUpgradeData;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// One shop item in the popup's list: its icon, name, one value line per upgrade, its level and its
// price in coins. Buying it raises each of its upgrades by one level and charges the lead upgrade's
// price once.
class ShopItemWidget : public engine::Behaviour {
public:
    static constexpr const char* TEXT_MAX = "Max";
    static constexpr const char* TEXT_ADD = "+";
    static constexpr const char* TEXT_SUBTRACT = "-";

    static void Reflect(engine::TypeInfo<ShopItemWidget>& t);

    void Config(std::shared_ptr<ShopUpgradeData> item, ShopStationPopUp* popup);
    // Buys the item when it can be bought; otherwise nothing changes.
    void OnPurchase();
    void UpdateAllItem();
    bool CanPurchase() const;
    bool IsMaxLevel() const;
    int64_t GetCost() const;
    // The key of the item's upgrade `index` ("" for an index outside its upgrades).
    std::string GetUpgradeID(int index) const;
    void ForceInteractable(bool interactable);

    // The value line of each upgrade, as shown.
    std::vector<std::string> GetValueLines() const;
    std::string GetCostText() const;
    bool IsLevelPanelShown() const;
    std::string GetLevelText() const;
    engine::Button* GetPurchaseButton() const { return m_purchaseButton.Get(); }
    ShopItemAnimator* GetAnimator() const { return m_shopItemAnimator.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateInteractable();
    void UpdateCost();
    void UpdateValueLines();
    void UpdateLevel();
    void UpdateLook();
    ShopItemInfo* MakeLine(const ShopItemInfo* lineTemplate);

    engine::Ref<engine::Button> m_purchaseButton;
    engine::Ref<engine::Text> m_costText;
    engine::Ref<engine::GameObject> m_levelPanel;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Transform> m_shopItemInfoPanel;
    engine::Ref<ShopItemInfo> m_shopItemName;
    engine::Ref<ShopItemInfo> m_shopItemInfo;
    engine::Ref<ShopItemInfo> m_spawnedShopItemName;
    std::vector<engine::Ref<ShopItemInfo>> m_spawnedShopItemsInfo;
    std::shared_ptr<ShopUpgradeData> m_shopUpgradeData;
    engine::Ref<ShopItemAnimator> m_shopItemAnimator;
    engine::Ref<ShopStationPopUp> m_shopStationPopUp;
    ShopActionList::Key m_appearKey = ShopActionList::NO_KEY;
    ShopActionList::Key m_disappearKey = ShopActionList::NO_KEY;
    engine::Subscription m_upgradeUpgraded;
    engine::Subscription m_moneyValueChanged;
};
