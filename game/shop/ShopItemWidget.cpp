/*
 * Shows one shop item and sells it. Config must come first: it takes the item's data, builds the
 * name and value lines from templates and hooks the button to the popup's appear and disappear
 * actions. After that, a purchase redraws everything, while coin changes and other upgrades
 * refresh only the button and the look. The item's lead upgrade stands for the whole item in the
 * cost and level shown, and ShopPricing decides whether it can be bought. The Update methods read
 * the current state afresh and can be repeated freely.
 */
#include "game/shop/ShopItemWidget.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "economy/bank/BaseBank.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/data/ShopUpgradeData.h"
#include "game/flow/GameManager.h"
#include "game/shop/ShopItemAnimator.h"
#include "game/shop/ShopItemInfo.h"
#include "game/shop/ShopPricing.h"
#include "game/shop/ShopStationPopUp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The shortest text that reads back as the same float ("1.5", "-0.2", "12", "1E+07").
std::string GeneralNumber(float value) {
    char buffer[32];
    // The shortest form of a float fits well within 32 characters. No terminator is written, so
    // the text is built from the two pointers.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace

void ShopItemWidget::Reflect(engine::TypeInfo<ShopItemWidget>& t) {
    t.Field("m_purchaseButton", &ShopItemWidget::m_purchaseButton)
        .Field("m_costText", &ShopItemWidget::m_costText)
        .Field("m_levelPanel", &ShopItemWidget::m_levelPanel)
        .Field("m_levelText", &ShopItemWidget::m_levelText)
        .Field("m_icon", &ShopItemWidget::m_icon)
        .Field("m_shopItemInfoPanel", &ShopItemWidget::m_shopItemInfoPanel)
        .Field("m_shopItemName", &ShopItemWidget::m_shopItemName)
        .Field("m_shopItemInfo", &ShopItemWidget::m_shopItemInfo)
        .Field("m_shopItemAnimator", &ShopItemWidget::m_shopItemAnimator);
}

void ShopItemWidget::Awake() {
    // The handlers hold a Ref instead of this, and each checks it before touching the item.
    const engine::Ref<ShopItemWidget> self(this);
    m_upgradeUpgraded =
        UpgradeManager::UpgradeUpgraded.Subscribe(GetLifeToken(), [self](const std::string& key) {
            ShopItemWidget* item = self.Get();
            // The item's own lead upgrade is skipped, since OnPurchase redraws the whole item once
            // all its upgrades are raised. Other upgrades matter because they may change whether
            // this item can be bought.
            if (!item || key == ShopPricing::LeadKey(item->m_shopUpgradeData.get())) return;
            const ShopStationPopUp* popup = item->m_shopStationPopUp.Get();
            // While the popup is not idle the event is dropped; the appear action works out the
            // button's state later.
            if (!popup || !popup->IsOnIdle()) return;
            item->UpdateInteractable();
            item->UpdateLook();
        });
    m_moneyValueChanged = BaseBank::MoneyValueChanged.Subscribe(
        GetLifeToken(), [self](int64_t, const std::string& currency, int64_t) {
            ShopItemWidget* item = self.Get();
            // Items are priced in coins, so a change in another currency cannot affect them.
            if (!item || currency != GameManager::CASH_ID) return;
            item->UpdateInteractable();
            item->UpdateLook();
        });
}

void ShopItemWidget::Start() {
    if (engine::Button* button = m_purchaseButton.Get()) {
        const engine::Ref<ShopItemWidget> self(this);
        button->OnClick().AddListener([self] {
            if (ShopItemWidget* item = self.Get()) item->OnPurchase();
        });
    }
}

void ShopItemWidget::OnDestroy() {
    // The popup may be gone before its items, hence the check. Removing both actions keeps the
    // popup's lists from collecting entries for destroyed items.
    if (ShopStationPopUp* popup = m_shopStationPopUp.Get()) {
        popup->UnregisterOnAppear(m_appearKey);
        popup->UnregisterOnDisappear(m_disappearKey);
    }
    m_upgradeUpgraded.Unsubscribe();
    m_moneyValueChanged.Unsubscribe();
}

ShopItemInfo* ShopItemWidget::MakeLine(const ShopItemInfo* lineTemplate) {
    if (!lineTemplate) return nullptr;
    ShopItemInfo* line = engine::Instantiate(lineTemplate, m_shopItemInfoPanel.Get());
    // The template may sit inactive in the prefab, so the copy is switched on explicitly.
    if (line) line->GetGameObject()->SetActive(true);
    return line;
}

// Call this once per widget: the lines and the popup actions are added on top of earlier ones, not
// replaced. Null data gives an item with no icon, an empty name and no value lines.
void ShopItemWidget::Config(std::shared_ptr<ShopUpgradeData> item, ShopStationPopUp* popup) {
    m_shopUpgradeData = std::move(item);
    m_shopStationPopUp = popup;
    const ShopUpgradeData* data = m_shopUpgradeData.get();
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(data ? data->upgradeIcon : nullptr);
    if (ShopItemInfo* name = MakeLine(m_shopItemName.Get())) {
        name->SetText(data ? data->upgradeName : "");
        m_spawnedShopItemName = name;
    }
    const size_t upgrades = data ? data->upgradesDataContainer.size() : 0;
    for (size_t i = 0; i < upgrades; ++i) {
        // Lines are added in the order of the upgrade containers, and UpdateValueLines relies on
        // this to pair them by index.
        if (ShopItemInfo* line = MakeLine(m_shopItemInfo.Get())) m_spawnedShopItemsInfo.push_back(line);
    }
    if (popup) {
        const engine::Ref<ShopItemWidget> self(this);
        // The button is locked as soon as the popup runs its disappear actions, and the appear
        // action opens it again only if the item can be bought then.
        m_disappearKey = popup->RegisterOnDisappear([self] {
            if (ShopItemWidget* widget = self.Get()) widget->ForceInteractable(false);
        });
        m_appearKey = popup->RegisterOnAppear([self] {
            if (ShopItemWidget* widget = self.Get()) widget->UpdateInteractable();
        });
    }
    // An item built while the popup is already idle has missed the appear action, so it sets its
    // button here along with the texts.
    if (popup && popup->IsOnIdle()) {
        UpdateAllItem();
        return;
    }
    // The same steps as UpdateAllItem except the button, which has to stay off for now.
    UpdateCost();
    UpdateValueLines();
    UpdateLevel();
    UpdateLook();
    // The popup's appear action enables it once the popup is idle.
    ForceInteractable(false);
}

void ShopItemWidget::OnPurchase() {
    // A click can arrive before the button's state caught up (two clicks in one frame, a scripted
    // press): only a purchasable item is bought.
    if (!CanPurchase()) return;
    UpgradeManager* upgrades = UpgradeManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    // Read before the loop, because raising the lead upgrade can change the cost that GetCost
    // answers.
    const int64_t price = GetCost();
    // All upgrades of the item rise together for the one price: an item with three containers gets
    // three raises and a single charge.
    for (const auto& container : m_shopUpgradeData->upgradesDataContainer)
        upgrades->Upgrade(GameManager::GetUpgradeID(container.upgradeType), false, GameManager::CASH_ID);
    if (!bank->Purchase(price, "", GameManager::CASH_ID)) {
        engine::Log::Error("ShopItemWidget: the coins no longer covered " + std::to_string(price) + " for " +
                           m_shopUpgradeData->upgradeName);
    }
    // Done after both the levels and the coins have changed, so the button, next cost and look
    // reflect the final state.
    UpdateAllItem();
    if (ShopItemAnimator* animator = m_shopItemAnimator.Get()) animator->PlayPressed();
}

void ShopItemWidget::UpdateAllItem() {
    UpdateInteractable();
    UpdateCost();
    UpdateValueLines();
    UpdateLevel();
    UpdateLook();
}

bool ShopItemWidget::CanPurchase() const {
    return ShopPricing::CanPurchase(m_shopUpgradeData.get());
}

bool ShopItemWidget::IsMaxLevel() const {
    return ShopPricing::IsMaxLevel(m_shopUpgradeData.get());
}

int64_t ShopItemWidget::GetCost() const {
    return ShopPricing::GetCost(m_shopUpgradeData.get());
}

std::string ShopItemWidget::GetUpgradeID(int index) const {
    const ShopUpgradeData* data = m_shopUpgradeData.get();
    // The negative test comes before the cast, which would turn -1 into a huge index. With two
    // upgrades, 0 and 1 give identifiers, while -1 and 2 give an empty string.
    if (!data || index < 0 || static_cast<size_t>(index) >= data->upgradesDataContainer.size()) return "";
    return GameManager::GetUpgradeID(data->upgradesDataContainer[static_cast<size_t>(index)].upgradeType);
}

void ShopItemWidget::ForceInteractable(bool interactable) {
    if (engine::Button* button = m_purchaseButton.Get()) button->SetInteractable(interactable);
}

void ShopItemWidget::UpdateInteractable() {
    ForceInteractable(CanPurchase());
}

void ShopItemWidget::UpdateCost() {
    engine::Text* cost = m_costText.Get();
    if (!cost) return;
    const ShopUpgradeData* data = m_shopUpgradeData.get();
    UpgradeManager* upgrades = UpgradeManager::Instance();
    // The lead has to exist before its key is used, and the cap is tested before a next cost is
    // asked for. An item without a lead, or a shop without an upgrade manager, shows no cost at
    // all.
    if (!ShopPricing::HasLead(data) || !upgrades) {
        cost->SetText("");
    } else if (IsMaxLevel()) {
        cost->SetText(TEXT_MAX);
    } else {
        cost->SetText(upgrades->GetCostFormatted(ShopPricing::LeadKey(data)));
    }
}

void ShopItemWidget::UpdateValueLines() {
    const ShopUpgradeData* data = m_shopUpgradeData.get();
    UpgradeManager* upgrades = UpgradeManager::Instance();
    if (!data || !upgrades) return;
    const bool leadCapped = IsMaxLevel();
    // The smaller count guards both lists: without a line template there are no spawned lines even
    // though the data has upgrades.
    const size_t lines = std::min(m_spawnedShopItemsInfo.size(), data->upgradesDataContainer.size());
    for (size_t i = 0; i < lines; ++i) {
        ShopItemInfo* line = m_spawnedShopItemsInfo[i].Get();
        if (!line) continue;
        const ShopUpgradeData::UpgradeDataContainer& container = data->upgradesDataContainer[i];
        const std::string key = GameManager::GetUpgradeID(container.upgradeType);
        const std::string name = container.upgradeData ? container.upgradeData->GetName() : "";
        const std::string value = GeneralNumber(upgrades->GetValue(key));
        // A value is plain, without the added sign, once the lead is capped or while the upgrade
        // is still at level 0 on an item not owned from the start.
        const bool plain = leadCapped || (upgrades->GetLevel(key) == 0 && !data->isUnlocked);
        // A container marked negative gets no added sign, as a value such as -0.2 brings its own
        // minus. For a name "Speed" and value 1.5, a level 0 upgrade of a locked item reads "Speed
        // 1.5"; at level 1, below the cap, TEXT_ADD stands directly before the 1.5.
        const std::string sign = plain || container.isNegative ? "" : TEXT_ADD;
        line->SetText(name + " " + sign + value);
    }
}

void ShopItemWidget::UpdateLevel() {
    const ShopUpgradeData* data = m_shopUpgradeData.get();
    UpgradeManager* upgrades = UpgradeManager::Instance();
    const int level =
        ShopPricing::HasLead(data) && upgrades ? upgrades->GetLevel(ShopPricing::LeadKey(data)) : 0;
    // Level 0 shows the panel only for an item flagged unlocked, which then reads "0"; other items
    // show it from level 1 on. While hidden, the text keeps its last value.
    const bool shown = ShopPricing::HasLead(data) && (level != 0 || data->isUnlocked);
    if (shown) {
        if (engine::Text* text = m_levelText.Get()) text->SetText(std::to_string(level));
    }
    if (engine::GameObject* panel = m_levelPanel.Get()) panel->SetActive(shown);
}

void ShopItemWidget::UpdateLook() {
    ShopItemAnimator* animator = m_shopItemAnimator.Get();
    if (!animator) return;
    // Disabled wins over special, so a special item shines only while it can be bought.
    if (!CanPurchase()) {
        animator->PlayLook(ShopItemAnimator::ANIM_DISABLED);
        return;
    }
    const bool special = m_shopUpgradeData && m_shopUpgradeData->isSpecial;
    animator->PlayLook(special ? ShopItemAnimator::ANIM_IDLE_SHINE : ShopItemAnimator::ANIM_IDLE);
}

std::vector<std::string> ShopItemWidget::GetValueLines() const {
    std::vector<std::string> lines;
    // A destroyed line still yields an empty entry, so the positions keep matching the upgrades.
    for (const auto& line : m_spawnedShopItemsInfo) lines.push_back(line ? line->GetText() : "");
    return lines;
}

std::string ShopItemWidget::GetCostText() const {
    const engine::Text* cost = m_costText.Get();
    return cost ? cost->GetText() : "";
}

bool ShopItemWidget::IsLevelPanelShown() const {
    const engine::GameObject* panel = m_levelPanel.Get();
    // Reads the panel's own flag, so it can be true even while a parent, such as the popup, is
    // inactive.
    return panel && panel->IsActiveSelf();
}

std::string ShopItemWidget::GetLevelText() const {
    const engine::Text* text = m_levelText.Get();
    return text ? text->GetText() : "";
}
