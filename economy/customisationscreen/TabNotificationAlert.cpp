/*
 * Keeps a badge object switched on or off by asking the store whether a random unlock in its tab's
 * category can be paid for. The first check in Start and the balance subscription made in Awake
 * both go through Refresh, which works the answer out afresh and keeps no earlier result.
 */
#include "economy/customisationscreen/TabNotificationAlert.h"

#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void TabNotificationAlert::Reflect(engine::TypeInfo<TabNotificationAlert>& t) {
    t.Field("m_notificationAlert", &TabNotificationAlert::m_notificationAlert)
        .Field("m_objectCustomisationCategoryUIItem",
               &TabNotificationAlert::m_objectCustomisationCategoryUIItem);
}

void TabNotificationAlert::Awake() {
    // Ends with the badge's component through the Subscription member.
    m_moneyChanged =
        BaseBank::MoneyValueChanged.Subscribe([this](int64_t, const std::string&, int64_t) { Refresh(); });
}

void TabNotificationAlert::Start() {
    Refresh();
}

void TabNotificationAlert::Refresh() {
    if (!m_notificationAlert) return;
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    // A missing store or tab counts as not affordable, so the badge is hidden rather than left as
    // it was.
    const bool affordable = store && m_objectCustomisationCategoryUIItem &&
                            store->CanAffordRandomUnlock(m_objectCustomisationCategoryUIItem->categoryData());
    m_notificationAlert->SetActive(affordable);
}
