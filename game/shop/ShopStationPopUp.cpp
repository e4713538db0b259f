/*
 * Drives the shop popup through opening, idle and closing, and fills it from the configured shop
 * sections. Awake builds the tabs and the selected section's items, Start plays the opening
 * animation, and OnAppeared then enables the buttons. Tabs register actions in two lists, one run
 * when the popup has appeared and one when it begins to close. Once m_closeRequested is set it
 * stays set, and the popup only moves on to Close.
 */
#include "game/shop/ShopStationPopUp.h"

#include <memory>

#include "framework/extensions/AnimatorHelper.h"
#include "game/data/ConfigParams.h"
#include "game/shop/ShopSectionWidget.h"
#include "game/shop/ShopTabButton.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Button.h"

namespace {

const std::vector<ConfigParams::ShopSectionData>& Sections() {
    // The shared empty list lets callers get a reference even when there is no config. They use
    // the reference at once and do not store it.
    static const std::vector<ConfigParams::ShopSectionData> none;
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    return config ? config->shopConfigParams.shopSectionsData : none;
}

// Plays `state` and calls `finished` when it ends; at once when there is no such animation, so a
// popup authored without it still opens and closes.
void PlayThen(BNGameplay::AnimatorHelper* helper, const char* state, std::function<void()> finished) {
    if (helper && helper->HasAnimationStateWithName(state) && helper->IsActiveAndEnabled()) {
        helper->Play(state, std::move(finished));
        return;
    }
    // A missing or inactive helper also ends up here, so `finished` can run before PlayThen
    // returns; callers must have their state ready before the call.
    finished();
}

}  // namespace

void ShopStationPopUp::Reflect(engine::TypeInfo<ShopStationPopUp>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_tapPanel", &ShopStationPopUp::m_tapPanel)
        .Field("m_shopTabButton", &ShopStationPopUp::m_shopTabButton)
        .Field("m_shopSectionWidget", &ShopStationPopUp::m_shopSectionWidget)
        .Field("m_activeWidgetIndex", &ShopStationPopUp::m_activeWidgetIndex)
        .Field("m_closeButton", &ShopStationPopUp::m_closeButton)
        .Field("m_animatorHelper", &ShopStationPopUp::m_animatorHelper)
        .Method("OnClickClose", &ShopStationPopUp::OnClickClose);
}

ShopActionList::Key ShopStationPopUp::RegisterOnAppear(ShopActionList::Action action) {
    return m_onAppear.Add(std::move(action));
}

void ShopStationPopUp::UnregisterOnAppear(ShopActionList::Key key) {
    m_onAppear.Remove(key);
}

ShopActionList::Key ShopStationPopUp::RegisterOnDisappear(ShopActionList::Action action) {
    return m_onDisappear.Add(std::move(action));
}

void ShopStationPopUp::UnregisterOnDisappear(ShopActionList::Key key) {
    m_onDisappear.Remove(key);
}

void ShopStationPopUp::Awake() {
    const std::vector<ConfigParams::ShopSectionData>& sections = Sections();
    const ShopTabButton* tabTemplate = m_shopTabButton.Get();
    const engine::Ref<ShopStationPopUp> self(this);
    for (size_t i = 0; i < sections.size() && tabTemplate; ++i) {
        const int index = static_cast<int>(i);
        ShopTabButton* tab = engine::Instantiate(tabTemplate, m_tapPanel.Get());
        if (!tab) continue;
        tab->GetGameObject()->SetActive(true);
        tab->Config(
            sections[i], index,
            [self](int clicked) {
                if (ShopStationPopUp* popup = self.Get()) popup->TryShowSectionWidget(clicked);
            },
            this);
        // Comes after Config, because the badge check inside ToggleActive reads the section that
        // Config stores in the tab.
        tab->ToggleActive(index == m_activeWidgetIndex);
        m_spawnedTapButtons.push_back(tab);
    }
    FillSection(m_activeWidgetIndex);
}

void ShopStationPopUp::Start() {
    if (engine::Button* close = m_closeButton.Get()) {
        // Stays disabled until OnAppeared, so a click during the opening animation does not reach
        // OnClickClose.
        close->SetInteractable(false);
        const engine::Ref<ShopStationPopUp> self(this);
        close->OnClick().AddListener([self] {
            if (ShopStationPopUp* popup = self.Get()) popup->OnClickClose();
        });
    }
    const engine::Ref<ShopStationPopUp> self(this);
    // The tabs registered their appear actions during Awake, so even an opening that finishes at
    // once reaches them.
    PlayThen(m_animatorHelper.Get(), ANIM_APPEAR, [self] {
        if (ShopStationPopUp* popup = self.Get()) popup->OnAppeared();
    });
}

void ShopStationPopUp::OnAppeared() {
    // A close can be requested while the opening animation still plays, as OnClickClose is public.
    // The late finish must then not mark the popup idle or enable its buttons again.
    if (m_closeRequested) return;
    m_isOnIdle = true;
    if (engine::Button* close = m_closeButton.Get()) close->SetInteractable(true);
    m_onAppear.RunAll();
}

void ShopStationPopUp::OnClickClose() {
    // Only the first request counts; a repeated one would run the disappear actions and the
    // animation a second time.
    if (m_closeRequested) return;
    m_closeRequested = true;
    m_isOnIdle = false;
    if (engine::Button* close = m_closeButton.Get()) close->SetInteractable(false);
    // Runs before the animation starts, so the tabs are already disabled while the popup
    // disappears.
    m_onDisappear.RunAll();
    const engine::Ref<ShopStationPopUp> self(this);
    PlayThen(m_animatorHelper.Get(), ANIM_DISAPPEAR, [self] {
        if (ShopStationPopUp* popup = self.Get()) popup->Close();
    });
}

void ShopStationPopUp::TryShowSectionWidget(int index) {
    const int tabs = static_cast<int>(m_spawnedTapButtons.size());
    // With three tabs and tab 0 selected, index 2 switches, while 0, 3 and -1 return without
    // touching the list.
    if (index == m_activeWidgetIndex || index < 0 || index >= tabs) return;
    // The selected index may itself lie outside the tabs, since its starting value is not checked;
    // there is then no old tab to deselect.
    if (m_activeWidgetIndex >= 0 && m_activeWidgetIndex < tabs) {
        if (ShopTabButton* old = m_spawnedTapButtons[static_cast<size_t>(m_activeWidgetIndex)].Get())
            old->ToggleActive(false);
    }
    if (ShopTabButton* chosen = m_spawnedTapButtons[static_cast<size_t>(index)].Get())
        chosen->ToggleActive(true);
    m_activeWidgetIndex = index;
    FillSection(index);
}

void ShopStationPopUp::FillSection(int index) {
    ShopSectionWidget* list = m_shopSectionWidget.Get();
    if (!list) return;
    // CreateItems appends, so the old widgets go first. Doing it ahead of the index check also
    // keeps the previous section's items from staying on screen when that check returns early.
    list->DeleteItems();
    const std::vector<ConfigParams::ShopSectionData>& sections = Sections();
    // No sections, or a selected index past them, shows an empty list.
    if (index < 0 || static_cast<size_t>(index) >= sections.size()) return;
    list->CreateItems(sections[static_cast<size_t>(index)].shopUpgradesData, this);
}
