/*
 * Shows a badge while the customisation store reports a random unlock that the player can afford.
 * It is checked once at start and again whenever the bank announces a money change; the event's
 * arguments are ignored, as Refresh asks the store afresh.
 */
#include "game/shop/StartScreenNotificationAlert.h"

#include <string>

#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void StartScreenNotificationAlert::Reflect(engine::TypeInfo<StartScreenNotificationAlert>& t) {
    t.Field("m_shopNotification", &StartScreenNotificationAlert::m_shopNotification);
}

void StartScreenNotificationAlert::Start() {
    m_moneyValueChanged = BaseBank::MoneyValueChanged.Subscribe(
        GetLifeToken(), [this](int64_t, const std::string&, int64_t) { Refresh(); });
    // The event only reports later changes, so the first state is set here.
    Refresh();
}

void StartScreenNotificationAlert::OnDestroy() {
    m_moneyValueChanged.Unsubscribe();
}

void StartScreenNotificationAlert::Refresh() {
    engine::GameObject* badge = m_shopNotification.Get();
    if (!badge) return;
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    // Without a store the badge is hidden.
    badge->SetActive(store && store->CanAffordAnyRandomUnlock());
}
