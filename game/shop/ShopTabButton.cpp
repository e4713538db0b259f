/*
 * Handles one tab's clicks, its selected look and its badge. Config stores the section and the
 * click action and registers with the popup, which then switches the button on after appearing and
 * off when closing. The badge is worked out anew when the selection changes and one frame after an
 * upgrade, from the section's items and the current prices and coins. OnDestroy takes the
 * registered actions out of the popup again.
 */
#include "game/shop/ShopTabButton.h"

#include <string>

#include "economy/upgrades/UpgradeManager.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/routines/CoroutineUtils.h"
#include "game/shop/ShopPricing.h"
#include "game/shop/ShopStationPopUp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ShopTabButton::Reflect(engine::TypeInfo<ShopTabButton>& t) {
    t.Field("m_button", &ShopTabButton::m_button)
        .Field("m_icon", &ShopTabButton::m_icon)
        .Field("m_tapAnimatorHelper", &ShopTabButton::m_tapAnimatorHelper)
        .Field("m_notificationAnimatorHelper", &ShopTabButton::m_notificationAnimatorHelper)
        .Field("m_notification", &ShopTabButton::m_notification);
}

void ShopTabButton::Awake() {
    const engine::Ref<ShopTabButton> self(this);
    // The upgrade's key is ignored: a purchase in another section spends coins too, and so can
    // change what is affordable in this one.
    m_upgradeUpgraded = UpgradeManager::UpgradeUpgraded.Subscribe(GetLifeToken(), [self](const std::string&) {
        ShopTabButton* tab = self.Get();
        // An inactive tab skips the refresh, and no coroutine is started on it.
        if (!tab || !tab->GetGameObject()->IsActiveInHierarchy()) return;
        // The badge waits a frame, so it sees the payment that follows the level rise.
        tab->StartCoroutine(BNGameplay::CoroutineUtils::WaitFrames(1, [self] {
            // The tab can be destroyed during the frame of waiting, so the reference is checked a
            // second time.
            if (ShopTabButton* later = self.Get()) later->TryToggleNotification();
        }));
    });
}

void ShopTabButton::Start() {
    if (engine::Button* button = m_button.Get()) {
        const engine::Ref<ShopTabButton> self(this);
        button->OnClick().AddListener([self] {
            ShopTabButton* tab = self.Get();
            // The action and index are read at the time of the click, so it does not matter
            // whether Config ran before or after Start.
            if (tab && tab->m_onClick) tab->m_onClick(tab->m_index);
        });
    }
}

void ShopTabButton::OnDestroy() {
    // The popup may be destroyed before its tabs, and its action lists are then gone with it.
    if (ShopStationPopUp* popup = m_shopStationPopUp.Get()) {
        popup->UnregisterOnAppear(m_appearKey);
        popup->UnregisterOnDisappear(m_disappearKey);
    }
    m_upgradeUpgraded.Unsubscribe();
}

void ShopTabButton::Config(const ConfigParams::ShopSectionData& section, int index, ClickAction onClick,
                           ShopStationPopUp* popup) {
    // Meant to run once per tab: each call registers two more actions and overwrites the stored
    // keys, which OnDestroy needs to remove them.
    m_shopSectionData = section;
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(section.tapIcon);
    m_index = index;
    m_onClick = std::move(onClick);
    m_shopStationPopUp = popup;
    if (!popup) return;
    const engine::Ref<ShopTabButton> self(this);
    m_disappearKey = popup->RegisterOnDisappear([self] {
        if (ShopTabButton* tab = self.Get()) tab->ToggleInteractable(false);
    });
    m_appearKey = popup->RegisterOnAppear([self] {
        if (ShopTabButton* tab = self.Get()) tab->ToggleInteractable(true);
    });
}

void ShopTabButton::ToggleActive(bool active) {
    PlayTab(active ? ANIM_IDLE : ANIM_DESELECTED);
    // Must be set before the badge is refreshed, because TryToggleNotification hides the badge of
    // the selected tab and reads this flag to decide.
    m_isActive = active;
    TryToggleNotification();
}

void ShopTabButton::PlayTab(const char* state) {
    if (BNGameplay::AnimatorHelper* helper = m_tapAnimatorHelper.Get()) helper->Play(state);
}

void ShopTabButton::TryToggleNotification() {
    engine::GameObject* badge = m_notification.Get();
    if (!badge) return;
    if (!m_isActive && CanShowNotification()) {
        badge->SetActive(true);
        if (BNGameplay::AnimatorHelper* helper = m_notificationAnimatorHelper.Get()) helper->Play(ANIM_PULSE);
    } else {
        badge->SetActive(false);
    }
}

bool ShopTabButton::IsNotificationShown() const {
    const engine::GameObject* badge = m_notification.Get();
    return badge && badge->IsActiveSelf();
}

bool ShopTabButton::CanShowNotification() const {
    for (const auto& item : m_shopSectionData.shopUpgradesData) {
        // One buyable item is enough. With 50 coins and two registered, uncapped leads priced 80
        // and 40, the first fails and the second gives true.
        if (ShopPricing::CanPurchase(item.get())) return true;
    }
    return false;
}

void ShopTabButton::ToggleInteractable(bool interactable) {
    if (engine::Button* button = m_button.Get()) button->SetInteractable(interactable);
}
