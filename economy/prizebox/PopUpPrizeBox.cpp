/*
 * Runs one visit to a grid of prize boxes that are opened with keys, from building the grid to
 * handing over the winnings. Config makes the cells and keys and takes the list of prize values;
 * each OpenBox spends a key, and the last key starts a coroutine that either offers more keys or,
 * once the offers are used up, closes the popup. OnClosePrizePopUpPressed pays the coins, unlocks
 * the cosmetic won and moves the saved counters on, once per popup. OnDestroy announces the result
 * and clears the flag behind IsShowing.
 */
#include "economy/prizebox/PopUpPrizeBox.h"

#include "core/brenlo/Brenlo.h"
#include "core/uianimator/UIAnimator.h"
#include "economy/bank/BaseBank.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/prizebox/PrizeBoxCell.h"
#include "economy/prizebox/PrizeBoxKeyCell.h"
#include "economy/prizebox/PrizeBoxState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void PopUpPrizeBox::Reflect(engine::TypeInfo<PopUpPrizeBox>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_cell", &PopUpPrizeBox::m_cell)
        .Field("m_key", &PopUpPrizeBox::m_key)
        .Field("m_cellGrid", &PopUpPrizeBox::m_cellGrid)
        .Field("m_keyGrid", &PopUpPrizeBox::m_keyGrid)
        .Field("m_moreKeys", &PopUpPrizeBox::m_moreKeys)
        .Field("m_moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim)
        .Field("m_closeButton", &PopUpPrizeBox::m_closeButton)
        .Field("m_bestUnlock", &PopUpPrizeBox::m_bestUnlock)
        .Field("m_bestFallback", &PopUpPrizeBox::m_bestFallback)
        .Method("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed)
        .Method("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed);
}

// A world in which no popup has been configured may have no state yet, which reads as not showing.
bool PopUpPrizeBox::IsShowing() {
    engine::World* world = engine::World::Current();
    const PrizeBoxState* state = world ? world->FindService<PrizeBoxState>() : nullptr;
    return state && state->m_isShowing;
}

void PopUpPrizeBox::SetCloseButtonShown(bool shown) {
    if (m_closeButton) m_closeButton->GetGameObject()->SetActive(shown);
}

void PopUpPrizeBox::Config(const std::array<int, PrizeManager::NUMBER_OF_PRIZES>& unlocks) {
    // A second call would add another set of cells and keys to the grids.
    if (m_configured) return;
    m_configured = true;
    if (m_moreKeys) m_moreKeys->SetActive(false);
    SetCloseButtonShown(false);
    // The templates may be authored inactive inside the popup; each copy is switched on.
    for (int i = 0; i < NUMBER_OF_CELLS && m_cell; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_cell.Get(), m_cellGrid.Get());
        copy->SetActive(true);
        PrizeBoxCell* cell = copy->GetComponent<PrizeBoxCell>();
        if (!cell) break;
        cell->Config(this);
        m_cells.emplace_back(cell);
    }
    for (int i = 0; i < NUMBER_OF_KEYS && m_key; ++i) {
        engine::GameObject* copy = engine::Instantiate(m_key.Get(), m_keyGrid.Get());
        copy->SetActive(true);
        PrizeBoxKeyCell* key = copy->GetComponent<PrizeBoxKeyCell>();
        if (!key) break;
        m_keys.emplace_back(key);
    }
    m_unlocks.assign(unlocks.begin(), unlocks.end());
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    std::shared_ptr<CosmeticData> best = cosmetics ? cosmetics->GetNextUnlock(true) : nullptr;
    // The fallback picture is used when there is no next cosmetic or no cosmetic manager.
    if (m_bestUnlock) m_bestUnlock->SetSprite(best ? best->displayImage : m_bestFallback);
    engine::World::Require().Service<PrizeBoxState>().m_isShowing = true;
    StartCoroutine(Wiggle());
}

engine::Routine PopUpPrizeBox::Wiggle() {
    for (;;) {
        // The wait stands ahead of the empty check so that each round suspends; with the order
        // reversed, an empty grid would loop without ever yielding.
        co_await engine::WaitForSeconds{TIME_BETWEEN_WIGGLES};
        if (m_cells.empty()) continue;
        const int pick = engine::Random::Range(0, static_cast<int>(m_cells.size()));
        if (PrizeBoxCell* cell = m_cells[static_cast<size_t>(pick)].Get()) cell->Wiggle();
    }
}

// m_keyIndex is the position of the next key to spend and counts down, so -1 means none is left.
// m_unlockIndex counts the values already handed out and is not reset by new keys, so its limit
// covers the whole visit.
bool PopUpPrizeBox::CanOpenMore() const {
    return !m_closingFlow && m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK;
}

// Gives the opening of this visit that should hold the cosmetic, counted from 0, or -1 when the
// settings plan none. An entry of 4 means the box opened while m_unlockIndex is 4. The saved visit
// count is raised on closing, so the answer stays the same as boxes are opened.
int PopUpPrizeBox::GetCosmeticUnlockIndex() const {
    const auto* settings = PrizeManager::Settings();
    if (!settings || !settings->cosmeticUnlockOrder || settings->cosmeticUnlockOrder->empty()) return -1;
    const std::vector<int32_t>& order = *settings->cosmeticUnlockOrder;
    const int32_t visits = Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    const int32_t v = PrizeManager::WrapIndex(visits, static_cast<int32_t>(order.size()),
                                              settings->repeatLastCosmeticUnlockOrder);
    return order[static_cast<size_t>(v)];
}

// Returns -1 for a cosmetic, otherwise the next value of the list, or 0 past its end. Each call
// moves m_unlockIndex on, so it must be called once per box. A cosmetic takes the place of the
// value at its position: with values 50, 100, 75 and the cosmetic planned at 1, the calls give 50,
// -1, 75.
int PopUpPrizeBox::GetNextUnlockValue() {
    const auto* settings = PrizeManager::Settings();
    const int p = GetCosmeticUnlockIndex();
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    const bool cosmeticLeft =
        cosmetics && cosmetics->GetNextUnlock(true) && !cosmetics->HasUnlockedAllItemsInCosmeticOrder();
    int value = 0;
    bool cosmetic = false;
    // Once a cosmetic has been forced, no other is given in this visit, not even at the planned
    // position.
    if (cosmeticLeft && !m_forceCosmeticApplied) {
        // The saved count does not change before the close, so a due cosmetic comes with the first
        // call that finds one left to unlock.
        const bool forced = settings && Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                                                       0) >= settings->forceCosmeticAfterX;
        if (forced) m_forceCosmeticApplied = true;
        cosmetic = forced || m_unlockIndex == p;
    }
    if (cosmetic) {
        value = -1;
    } else if (m_unlockIndex >= 0 && m_unlockIndex < static_cast<int>(m_unlocks.size())) {
        value = m_unlocks[static_cast<size_t>(m_unlockIndex)];
    }
    m_unlockIndex += 1;
    return value;
}

void PopUpPrizeBox::OpenBox() {
    // Paired with OpenAnimFinished; each opening must report its end once, or the count no longer
    // matches the animations still running.
    m_cellsWaitingToOpenFinish += 1;
    if (m_keyIndex >= 0 && m_keyIndex < static_cast<int>(m_keys.size())) {
        if (PrizeBoxKeyCell* key = m_keys[static_cast<size_t>(m_keyIndex)].Get()) key->UseKey();
    }
    m_keyIndex -= 1;
    if (m_keyIndex >= 0) return;
    // A DelayFlow from an earlier round of keys may still be waiting; left running, it would show
    // the close button in the middle of the new round.
    StopCloseDelay();
    if (m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS) {
        SetCloseButtonShown(false);
        const auto* settings = PrizeManager::Settings();
        // Whole seconds only: 2500 ms waits 2 s, and without settings there is no wait.
        const int64_t wholeSeconds = settings ? settings->timeBeforeNoThanksAppears / 1000 : 0;
        m_closeDelay = StartCoroutine(DelayFlow(static_cast<float>(wholeSeconds)));
    } else {
        m_closeDelay = StartCoroutine(DelayedClose(CLOSE_DELAY));
    }
}

void PopUpPrizeBox::OpenAnimFinished() {
    m_cellsWaitingToOpenFinish -= 1;
}

void PopUpPrizeBox::StopCloseDelay() {
    if (m_closeDelay.IsValid()) StopCoroutine(m_closeDelay);
    // Clearing the handle makes a repeated call do nothing.
    m_closeDelay = {};
}

void PopUpPrizeBox::ShowMoreKeysOffer() {
    Brenlo::IncreaseRewardAdOfferedCount();
    if (m_moreKeys) m_moreKeys->SetActive(true);
    if (m_moreKeysAnim) m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
}

// The delay runs from the moment the offer appears, not from the last key, because the opening
// animations are waited for first.
engine::Routine PopUpPrizeBox::DelayFlow(float delaySeconds) {
    co_await engine::WaitUntil{[this] { return NoOpeningAnimationRuns(); }};
    ShowMoreKeysOffer();
    co_await engine::WaitForSeconds{delaySeconds};
    SetCloseButtonShown(true);
}

engine::Routine PopUpPrizeBox::DelayedClose(float delaySeconds) {
    co_await engine::WaitUntil{[this] { return NoOpeningAnimationRuns(); }};
    co_await engine::WaitForSeconds{delaySeconds};
    OnClosePrizePopUpPressed();
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (m_closingFlow) return;
    OnAdSuccess();
    // Has to follow OnAdSuccess, which hides the close button.
    SetCloseButtonShown(true);
}

void PopUpPrizeBox::OnAdSuccess() {
    if (m_closingFlow) return;
    m_attempts += 1;
    m_numberOfRewardVideosWatched += 1;
    if (m_moreKeys) m_moreKeys->SetActive(false);
    SetCloseButtonShown(false);
    // Refills every key but leaves m_unlockIndex alone, so the new keys carry on through the same
    // list of values.
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const engine::Ref<PrizeBoxKeyCell>& key : m_keys)
        if (key) key->ShowKey();
}

void PopUpPrizeBox::OnAdFailed() {
    // During the close the button stays as the close left it.
    if (!m_closingFlow) SetCloseButtonShown(true);
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // The close runs once: a second press, or the delayed close after a press, would pay again.
    if (m_closingFlow) return;
    m_closingFlow = true;
    // Ends a pending delay that would otherwise show the close button or the keys offer again
    // during the close.
    StopCloseDelay();
    if (m_closeButton) m_closeButton->SetInteractable(false);
    if (m_moreKeys)
        if (auto* button = m_moreKeys->GetComponentInChildren<engine::Button>(true))
            button->SetInteractable(false);
    // Opening another box from here on would change the index and the winnings that are stored
    // below.
    for (const engine::Ref<PrizeBoxCell>& cell : m_cells)
        if (cell) cell->SetInteractable(false);

    // m_unlockIndex also counted the box that held a cosmetic, so the value that the cosmetic
    // replaced is passed over as well.
    Brenlo::IncrementAndSetInt(PrizeManager::PRIZE_BOX_CURRENT_INDEX, 0, "", m_unlockIndex);
    if (BaseBank* bank = BaseBank::Instance()) {
        bank->AddMoney(m_prizeMoney, std::string(PRIZE_BOX_DESCRIPTION), "collect", "");
    } else {
        engine::Log::Warning("PopUpPrizeBox: no bank, so the coins won are not paid");
    }
    // This count drives the forced cosmetic in GetNextUnlockValue. With forceCosmeticAfterX at 3,
    // three visits in a row without a cosmetic make it due on the fourth, and winning one starts
    // the count again from 0.
    if (m_clientIDOfUnlock.empty()) {
        Brenlo::IncrementAndSetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
    } else {
        Brenlo::SetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        if (CosmeticManager* cosmetics = CosmeticManager::Instance())
            cosmetics->UnlockCosmeticWithClientID(m_clientIDOfUnlock, true);
    }
    Brenlo::IncrementAndSetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    // Keys beyond the three a visit uses are not kept.
    Brenlo::SetInt(PrizeManager::PRIZE_BOX_KEYS, 0);
    // Comes last because closing may destroy the popup, and the steps above read its members.
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    // Sent on destruction rather than on the close press, so listeners hear of it however the
    // popup goes away. It carries whether a cosmetic was won, then the coins.
    PopUpClosed.Send(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    // Only a popup that raised the flag in Config lowers it; one destroyed before that leaves the
    // flag of another untouched.
    if (m_configured) {
        if (auto* state = engine::World::Require().FindService<PrizeBoxState>()) state->m_isShowing = false;
    }
    BNCore::PopUpBase::OnDestroy();
}
