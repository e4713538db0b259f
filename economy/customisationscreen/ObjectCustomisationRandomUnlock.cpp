/*
 * Runs the random unlock, from the moving highlight to the payment. RandomUnlockSequence draws the
 * winner first, then walks the steps of RouletteOrder for show and plays the winner's animation,
 * whose callback leads to FinishRandomUnlock. The winner is held as an index into
 * m_availableRandomUnlockButtons, so that list must not be rebuilt while the roulette runs.
 */
#include "core/brenlo/Brenlo.h"
#include "core/haptics/HapticType.h"
#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"
#include "economy/customisationscreen/ObjectCustomisationScreen.h"
#include "economy/customisationscreen/ObjectCustomisationUIItem.h"
#include "platform/math/Random.h"

std::vector<ObjectCustomisationScreen::RouletteStep> ObjectCustomisationScreen::RouletteOrder(
    int count, int start, int loops, float delayTime) {
    std::vector<RouletteStep> steps;
    if (count <= 0) return steps;
    // With count 3, start 2, loops 2 and delay 0.06 the positions are 2, 0, 1, 2, 0, 1, with waits
    // of 0.06 for the first three and 0.12 for the rest. The last step is the position just before
    // start, so the picked animation at start carries the circle on.
    for (int pass = 1; pass <= loops; ++pass)
        for (int j = 0; j < count; ++j)
            steps.push_back({(j + start) % count, delayTime * static_cast<float>(pass)});
    return steps;
}

engine::Routine ObjectCustomisationScreen::RandomUnlockSequence(int moneyValue) {
    // With nothing to land on there is no roulette (and no division by an empty count).
    const int count = static_cast<int>(m_availableRandomUnlockButtons.size());
    if (count == 0) co_return;
    // Set before the waits so that a pending BlockInput timer does not lift the block midway.
    m_rouletteRunning = true;
    SetInputBlocked(true);
    const int r = engine::Random::Range(0, count);
    for (const RouletteStep& step : RouletteOrder(count, r, m_numberLoops, m_delayTime)) {
        if (ObjectCustomisationUIItem* button =
                m_availableRandomUnlockButtons[static_cast<size_t>(step.position)].Get())
            button->PlayRandomSelectionPickHint({});
        Brenlo::TriggerHaptics(BNHaptics::HapticType::LIGHT);
        co_await engine::WaitForSeconds{step.wait};
    }
    co_await engine::NextFrame{};
    for (const engine::Ref<ObjectCustomisationUIItem>& button : m_availableRandomUnlockButtons)
        if (button) button->Config();
    ObjectCustomisationUIItem* picked = m_availableRandomUnlockButtons[static_cast<size_t>(r)].Get();
    if (!picked) {
        // -1 fails the range check in RandomUnlockItem, so nothing is charged, yet the flag and
        // the block are still cleared.
        FinishRandomUnlock(-1, moneyValue);
        co_return;
    }
    engine::Ref<ObjectCustomisationScreen> self = this;
    picked->PlayRandomSelectionPicked([self, r, moneyValue] {
        if (self) self->FinishRandomUnlock(r, moneyValue);
    });
}

void ObjectCustomisationScreen::FinishRandomUnlock(int randomIndex, int moneyValue) {
    // A refused payment leaves the price list position where it was.
    if (RandomUnlockItem(randomIndex, moneyValue) && m_currentSelectedTab &&
        m_currentSelectedTab->categoryData())
        Brenlo::IncrementAndSetInt(ObjectCustomisationManager::RANDOM_UNLOCK_INDEX, 0,
                                   m_currentSelectedTab->categoryData()->clientID);
    // Comes after the price position has moved, since it also refreshes the price shown.
    FindAvailableButtons();
    m_rouletteRunning = false;
    SetInputBlocked(false);
}

bool ObjectCustomisationScreen::RandomUnlockItem(int randomIndex, int moneyValue) {
    if (randomIndex < 0 || randomIndex >= static_cast<int>(m_availableRandomUnlockButtons.size()))
        return false;
    ObjectCustomisationUIItem* button =
        m_availableRandomUnlockButtons[static_cast<size_t>(randomIndex)].Get();
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    // Button, item, store and bank are checked before Purchase, so no money is taken when one is
    // missing.
    if (!button || !button->CustomisationItemData() || !store || !bank) return false;
    if (!bank->Purchase(moneyValue, "", "")) return false;
    const auto& item = button->CustomisationItemData();
    // The item carries the price actually paid when the store unlocks it.
    item->price = moneyValue;
    store->UnlockCustomisation(item, true);
    return true;
}
