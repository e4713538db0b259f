/*
 * Shows one store item as a button and handles its press: toggle equipping when owned, show an ad
 * for a video item, or buy it. Config binds the item and fills in the fixed parts. UpdateButton
 * derives the changing parts from the store, which holds the unlocked and equipped state, and runs
 * again on balance changes, equip events and after a press is handled. The screen's roulette
 * borrows the button through the two PlayRandomSelection methods.
 */
#include "economy/customisationscreen/ObjectCustomisationUIItem.h"

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/format/NumberFormat.h"
#include "framework/extensions/AnimatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ObjectCustomisationUIItem::Reflect(engine::TypeInfo<ObjectCustomisationUIItem>& t) {
    t.Field("m_icon", &ObjectCustomisationUIItem::m_icon)
        .Field("m_lockedImage", &ObjectCustomisationUIItem::m_lockedImage)
        .Field("m_unlockTextFormat", &ObjectCustomisationUIItem::m_unlockTextFormat)
        .Field("m_lockedText", &ObjectCustomisationUIItem::m_lockedText)
        .Field("m_price", &ObjectCustomisationUIItem::m_price)
        .Field("m_mainButton", &ObjectCustomisationUIItem::m_mainButton)
        .Field("m_videoRewardButton", &ObjectCustomisationUIItem::m_videoRewardButton)
        .Field("m_animator", &ObjectCustomisationUIItem::m_animator)
        .Field("m_vfx", &ObjectCustomisationUIItem::m_vfx)
        .Field("m_vfxParent", &ObjectCustomisationUIItem::m_vfxParent)
        .Field("m_priceFormat", &ObjectCustomisationUIItem::m_priceFormat)
        .Method("OnButtonPressed", &ObjectCustomisationUIItem::OnButtonPressed);
}

void ObjectCustomisationUIItem::OnEnable() {
    // The Subscription members end with the button, so `this` is never reached after it.
    m_moneyChanged = BaseBank::MoneyValueChanged.Subscribe(
        [this](int64_t, const std::string&, int64_t) { UpdateButton(); });
    m_itemEquipped = ObjectCustomisationEvents::ItemEquipped.Subscribe(
        [this](const ObjectCustomisationEvents::ItemPtr&) { UpdateButton(); });
    // The screen activates a new button before giving it an item, so the first refresh may have to
    // wait for Config.
    if (m_customisationItemData) UpdateButton();
}

void ObjectCustomisationUIItem::OnDisable() {
    m_moneyChanged.Unsubscribe();
    m_itemEquipped.Unsubscribe();
}

void ObjectCustomisationUIItem::Config(std::shared_ptr<ObjectCustomisationItemData> data) {
    m_customisationItemData = std::move(data);
    Config();
}

// Works on the item already held, so the roulette can call it to restore a button after the hint
// animations.
void ObjectCustomisationUIItem::Config() {
    if (!m_customisationItemData) return;
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    m_clientId = m_customisationItemData->clientID;
    m_upgradeCategory = m_customisationItemData->category;
    if (m_icon) m_icon->SetSprite(m_customisationItemData->displayImage);
    // A set price format leaves the text as the template has it.
    if (m_priceFormat.empty() && m_price) {
        // The store's price comes first; the item's own field serves only when there is no store.
        const int64_t price = store ? store->GetPrice(m_clientId) : m_customisationItemData->price;
        m_price->SetText(FillPattern("${0}", FormatNumber(price, "#,##0")));
    }
    UpdateButton();
    // Counted here and not in UpdateButton, so refreshes after balance or equip changes do not add
    // further offers.
    if (store && !store->HasUnlocked(m_clientId) && m_customisationItemData->isRewardVideo)
        Brenlo::IncreaseRewardAdOfferedCount();
}

void ObjectCustomisationUIItem::Play(const char* state) {
    m_lastState = state;
    if (m_animator) m_animator->Play(state);
}

void ObjectCustomisationUIItem::UpdateButton() {
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!m_customisationItemData || !store) return;
    const auto& item = m_customisationItemData;
    const bool a = store->HasUnlocked(m_clientId);
    const bool p = store->IsProgressReward(item);
    // A skipped progress reward is offered by video, just like an item marked for it.
    const bool v = item->isRewardVideo || (p && store->IsProgressRewardSkipped(item));
    const bool c = store->CanAfford(m_clientId, true);
    const bool e = store->Inventory().HasEquippedItem(m_clientId);
    const bool m = store->IsItemMultiEquip(item);
    const bool r = item->isRandomUnlock;

    if (m_mainButton) {
        bool interactable = a || c || m;
        // Random-unlock items and progress rewards that were not skipped cannot be had by a press,
        // however rich the player is: locked, random and affordable first gives true, then false
        // here.
        if (!a && (r || (p && !v))) interactable = false;
        m_mainButton->SetInteractable(interactable);
    }
    if (m_videoRewardButton) m_videoRewardButton->GetGameObject()->SetActive(v && !a);
    if (m_price) m_price->GetGameObject()->SetActive(!a && !v && !r);
    if (m_lockedImage) m_lockedImage->GetGameObject()->SetActive(!a);

    // The order of the tests decides which state wins. An owned item shows EQUIP or EQUIPPED
    // whatever the balance, and an unskipped progress reward gets its own state before
    // affordability is looked at.
    if (a) {
        Play(e ? ANIM_EQUIPPED : ANIM_EQUIP);
    } else if (p && !v) {
        Play(ANIM_PROGRESSREWARD);
    } else if (!c) {
        Play(ANIM_CANTAFFORD);
    } else if (v) {
        Play(ANIM_RVLOCKED);
    } else {
        Play(ANIM_HIGHLIGHTEDAVAILABLE);
    }
    // -1 (never, or not a progress reward) shows as 0, as the level it names is counted from 1.
    if (m_lockedText)
        m_lockedText->SetText(m_unlockTextFormat + " " + std::to_string(store->GetUnlockLevel(item) + 1));
}

void ObjectCustomisationUIItem::OnButtonPressed() {
    // Sent ahead of the checks, so the screen blocks input before the press starts an ad or a
    // payment.
    ObjectCustomisationEvents::SendObjectCustomisationButtonPressed();
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!m_customisationItemData || !store) return;
    if (store->HasUnlocked(m_clientId)) {
        ShowVFX();
        store->ToggleEquipped(m_customisationItemData);
        UpdateButton();
        return;
    }
    if (m_customisationItemData->isRewardVideo) {
        // The ad may end after the button was destroyed, for example by a tab change, so the
        // callback tests a Ref.
        engine::Ref<ObjectCustomisationUIItem> self = this;
        Brenlo::ShowRewardAd(ObjectCustomisationAdLocations::UNLOCK_ITEM, [self] {
            if (self) self->AdSuccess();
        });
        return;
    }
    // The item is unlocked only once the bank took the money; a refused payment just refreshes.
    BaseBank* bank = BaseBank::Instance();
    if (bank && bank->Purchase(store->GetPrice(m_clientId), "", "")) {
        ShowVFX();
        Play(ANIM_PURCHASE);
        store->PurchaseCustomisation(m_customisationItemData, true);
    }
    UpdateButton();
}

void ObjectCustomisationUIItem::AdSuccess() {
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    if (!m_customisationItemData || !store) return;
    ShowVFX();
    // The ad takes the place of payment, so the item is unlocked without going through the bank.
    store->UnlockCustomisation(m_customisationItemData, true);
    UpdateButton();
}

void ObjectCustomisationUIItem::ShowVFX() {
    if (m_vfx) engine::Instantiate(m_vfx.Get(), m_vfxParent.Get());
}

void ObjectCustomisationUIItem::PlayRandomSelectionPickHint(Callback callback) {
    m_lastState = ANIM_RANDOM_SELECTION_PICK_HINT;
    // The callback is dropped when there is no animator, so nothing that must happen may depend on
    // it. The roulette passes an empty one and paces itself with its own waits.
    if (m_animator) m_animator->Play(ANIM_RANDOM_SELECTION_PICK_HINT, std::move(callback));
}

void ObjectCustomisationUIItem::PlayRandomSelectionPicked(Callback callback) {
    m_lastState = ANIM_RANDOM_SELECTION_PICKED;
    const bool canPlay = m_animator && m_animator->GetAnimator() &&
                         m_animator->HasAnimationStateWithName(ANIM_RANDOM_SELECTION_PICKED);
    // The roulette's callback charges the player and lifts the input block, so it has to run even
    // when the state cannot be played; otherwise the screen would stay blocked.
    if (!canPlay) {
        if (callback) callback();
        return;
    }
    m_animator->Play(ANIM_RANDOM_SELECTION_PICKED, std::move(callback));
}
