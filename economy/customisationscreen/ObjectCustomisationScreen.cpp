/*
 * Drives the customisation store: it spawns a tab for each category, shows the selected category's
 * items as buttons and keeps the random-unlock button in step with price and balance. Start builds
 * the tabs and picks the first category; later choices arrive through CategoryTabPressed. Either
 * way EnableUpgradePanel rebuilds m_spawnedButtons, and FindAvailableButtons must follow, as it
 * derives the random-unlock candidates from that list and ends in ConfigureValues. Input is
 * blocked by one on/off object shared by the item-press delay and the roulette.
 */
#include "economy/customisationscreen/ObjectCustomisationScreen.h"

#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"
#include "economy/customisationscreen/ObjectCustomisationUIItem.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ObjectCustomisationScreen::Reflect(engine::TypeInfo<ObjectCustomisationScreen>& t) {
    // Inherit brings in the base screen's reflected members; UnlockRandomPressed is registered by
    // name so that the random-unlock button can be bound to it.
    t.Inherit<BNUserInterface::Screen>()
        .Field("m_upgradeTabsRoot", &ObjectCustomisationScreen::m_upgradeTabsRoot)
        .Field("m_upgradePanelsRoot", &ObjectCustomisationScreen::m_upgradePanelsRoot)
        .Field("m_tabPrefab", &ObjectCustomisationScreen::m_tabPrefab)
        .Field("m_buttonPrefab", &ObjectCustomisationScreen::m_buttonPrefab)
        .Field("m_blockInputForXAfterPressed", &ObjectCustomisationScreen::m_blockInputForXAfterPressed)
        .Field("m_inputBlocker", &ObjectCustomisationScreen::m_inputBlocker)
        .Field("m_unlockRandomText", &ObjectCustomisationScreen::m_unlockRandomText)
        .Field("m_unlockRandomButton", &ObjectCustomisationScreen::m_unlockRandomButton)
        .Field("m_minButtonsAvailable", &ObjectCustomisationScreen::m_minButtonsAvailable)
        .Field("m_numberLoops", &ObjectCustomisationScreen::m_numberLoops)
        .Field("m_delayTime", &ObjectCustomisationScreen::m_delayTime)
        .Method("UnlockRandomPressed", &ObjectCustomisationScreen::UnlockRandomPressed);
}

void ObjectCustomisationScreen::Start() {
    // Both handlers capture this, so the subscriptions are kept in members and end with the
    // screen. A change of balance can alter whether the random unlock is affordable.
    m_moneyChanged = BaseBank::MoneyValueChanged.Subscribe(
        [this](int64_t, const std::string&, int64_t) { ConfigureValues(); });
    m_buttonPressed =
        ObjectCustomisationEvents::ObjectCustomisationButtonPressed.Subscribe([this] { BlockInput(); });
    if (m_unlockRandomButton)
        m_unlockRandomAnimatorHelper = m_unlockRandomButton->GetComponent<BNGameplay::AnimatorHelper>();
    SetInputBlocked(false);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);

    // Tabs have to exist before a category is selected, because SelectUpgradePanel finds the tab
    // through m_spawnedTabs.
    UpdateUpgradePanels();
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!store) return;
    CategoryPtr first;
    // The opening category is tried in order: the tab the store forces, the category of the item
    // from FindMostExpensiveAffordableItem, then the first category in the list. If none is found,
    // nothing is selected.
    if (store->ForceTab()) first = store->TabToUse();
    if (!first) {
        if (ObjectCustomisationManager::ItemPtr item = store->FindMostExpensiveAffordableItem())
            first = item->category;
    }
    if (!first && !store->Categories().empty()) first = store->Categories().front();
    if (!first) return;
    SelectUpgradePanel(first);
    if (m_currentSelectedTab) m_currentSelectedTab->SetSelected();
    FindAvailableButtons();
}

void ObjectCustomisationScreen::OnBackPressed() {
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    // The owner may have set no callback, and calling an empty std::function throws.
    if (m_onComplete) m_onComplete();
}

// A plain switch with no count of callers: the last call wins, which is why BlockInput's timer has
// to look at m_rouletteRunning.
void ObjectCustomisationScreen::SetInputBlocked(bool blocked) {
    if (m_inputBlocker) m_inputBlocker->SetActive(blocked);
}

void ObjectCustomisationScreen::BlockInput() {
    SetInputBlocked(true);
    // The delay, 0.75 by default, may outlast the screen, so the callback holds a Ref and tests
    // it.
    engine::Ref<ObjectCustomisationScreen> self = this;
    StartCoroutine(BNGameplay::CoroutineUtils::Delay(m_blockInputForXAfterPressed, [self] {
        // The roulette keeps its own block until it has finished.
        if (self && !self->m_rouletteRunning) self->SetInputBlocked(false);
    }));
}

ObjectCustomisationCategoryUIItem* ObjectCustomisationScreen::TabOf(const CategoryPtr& category) const {
    // Keys are compared by pointer, so only the same shared category object finds its tab, not an
    // equal copy.
    const auto found = m_spawnedTabs.find(category);
    return found == m_spawnedTabs.end() ? nullptr : found->second.Get();
}

void ObjectCustomisationScreen::UpdateUpgradePanels() {
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!store || !m_tabPrefab) return;
    for (const CategoryPtr& category : store->Categories()) {
        if (!category) continue;
        engine::GameObject* copy = engine::Instantiate(m_tabPrefab.Get(), m_upgradeTabsRoot.Get());
        copy->SetActive(true);
        auto* tab = copy->GetComponent<ObjectCustomisationCategoryUIItem>();
        if (!tab) continue;
        tab->Config(this, category);
        m_spawnedTabs[category] = tab;
    }
}

// Leaves m_availableRandomUnlockButtons as it was, so the caller has to run FindAvailableButtons
// afterwards, as Start does.
void ObjectCustomisationScreen::SelectUpgradePanel(const CategoryPtr& categoryData) {
    if (m_currentSelectedTab) m_currentSelectedTab->SetDeselected();
    m_currentSelectedTab = TabOf(categoryData);
    EnableUpgradePanel(categoryData);
    if (m_currentSelectedTab) m_currentSelectedTab->SetSelected();
}

void ObjectCustomisationScreen::CategoryTabPressed(ObjectCustomisationCategoryUIItem* tabPressed) {
    if (!tabPressed) return;
    // The old tab is deselected before the new one is selected, so pressing the current tab again
    // still ends with it selected.
    if (m_currentSelectedTab) m_currentSelectedTab->SetDeselected();
    m_currentSelectedTab = tabPressed;
    EnableUpgradePanel(tabPressed->categoryData());
    tabPressed->SetSelected();
    FindAvailableButtons();
}

void ObjectCustomisationScreen::EnableUpgradePanel(const CategoryPtr& categoryData) {
    // The objects are reached through this list, so it can be cleared only after they are
    // destroyed.
    for (const engine::Ref<ObjectCustomisationUIItem>& button : m_spawnedButtons)
        if (button) engine::Object::Destroy(button->GetGameObject());
    m_spawnedButtons.clear();
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (store && m_buttonPrefab) {
        for (const ObjectCustomisationManager::ItemPtr& item : store->GetDataForCategory(categoryData)) {
            engine::GameObject* copy = engine::Instantiate(m_buttonPrefab.Get(), m_upgradePanelsRoot.Get());
            copy->SetActive(true);
            auto* button = copy->GetComponent<ObjectCustomisationUIItem>();
            if (!button) continue;
            button->Config(item);
            m_spawnedButtons.emplace_back(button);
        }
    }
    ObjectCustomisationEvents::SendCategorySelected(categoryData);
}

void ObjectCustomisationScreen::FindAvailableButtons() {
    m_availableRandomUnlockButtons.clear();
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    for (const engine::Ref<ObjectCustomisationUIItem>& button : m_spawnedButtons) {
        if (!button || !button->CustomisationItemData()) continue;
        const auto& item = button->CustomisationItemData();
        // Items already unlocked are left out, so the roulette cannot land on one the player owns.
        // Without a store the list stays empty.
        if (item->isRandomUnlock && store && !store->HasUnlocked(item->clientID))
            m_availableRandomUnlockButtons.push_back(button);
    }
    ConfigureValues();
}

int ObjectCustomisationScreen::GetCurrentValue() const {
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    // 0 here means that there is no price to tell, not a free unlock; CanAffordRandomUnlock
    // returns false in the same cases.
    if (!store || !m_currentSelectedTab) return 0;
    return store->GetRandomUnlockPrice(m_currentSelectedTab->categoryData());
}

bool ObjectCustomisationScreen::CanAffordRandomUnlock() const {
    // The store's test: the price is covered and the category has prices at all (a category without
    // any would otherwise unlock for nothing).
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    return store && m_currentSelectedTab &&
           store->CanAffordRandomUnlock(m_currentSelectedTab->categoryData());
}

void ObjectCustomisationScreen::ConfigureValues() {
    const bool affordable = CanAffordRandomUnlock();
    if (m_unlockRandomText) m_unlockRandomText->SetText(std::to_string(GetCurrentValue()));
    if (!m_unlockRandomButton) return;
    m_unlockRandomButton->SetInteractable(affordable);
    // The count must exceed the minimum: with the default 0 one candidate is enough, while with 2
    // the button needs three.
    const bool shown = static_cast<int64_t>(m_availableRandomUnlockButtons.size()) > m_minButtonsAvailable;
    m_unlockRandomButton->GetGameObject()->SetActive(shown);
    // Played after SetActive, and not at all while the button is hidden.
    if (shown && m_unlockRandomAnimatorHelper)
        m_unlockRandomAnimatorHelper->Play(affordable ? ANIM_RANDOM_BUTTON_IDLE
                                                      : ANIM_RANDOM_BUTTON_DEACTIVATED);
}

void ObjectCustomisationScreen::UnlockRandomPressed() {
    if (m_rouletteRunning || m_availableRandomUnlockButtons.empty() || !CanAffordRandomUnlock()) return;
    // The price is read once here and carried through to the payment, so the player is charged the
    // amount valid at the press, whatever changes during the roulette.
    StartCoroutine(RandomUnlockSequence(GetCurrentValue()));
}
