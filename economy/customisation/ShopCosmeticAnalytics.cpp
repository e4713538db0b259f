/*
 * Packs the facts of one cosmetic unlock into an analytics event and reports it. The constructor
 * fills the numbered parameter slots and also keeps the values in members, so that Send can build
 * a second, identical event for the analytics manager to hold.
 */
#include "economy/customisation/ShopCosmeticAnalytics.h"

#include <memory>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"

ShopCosmeticAnalytics::ShopCosmeticAnalytics(const std::string& itemID, const std::string& categoryID,
                                             int32_t cost, int32_t balance, bool isRewardVideo,
                                             bool isRandomUnlock)
    : GenericEvent(EVENT_NAME),
      m_itemID(itemID),
      m_categoryID(categoryID),
      m_cost(cost),
      m_balance(balance),
      m_isRewardVideo(isRewardVideo),
      m_isRandomUnlock(isRandomUnlock) {
    SetStringParam(0, categoryID);
    SetStringParam(1, itemID);
    SetBoolParam(0, isRewardVideo);
    SetBoolParam(1, isRandomUnlock);
    SetIntParam(0, cost);
    SetIntParam(1, balance);
}

void ShopCosmeticAnalytics::Send() const {
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    if (!analytics) return;
    // The manager keeps the event it is given, so it gets one of its own.
    const int key = analytics->AddEventWithKey(std::make_shared<ShopCosmeticAnalytics>(
        m_itemID, m_categoryID, m_cost, m_balance, m_isRewardVideo, m_isRandomUnlock));
    // The key ties this close to the event just added, so the two calls must stay paired.
    analytics->CloseEventWithKey<ShopCosmeticAnalytics>(key);
}
