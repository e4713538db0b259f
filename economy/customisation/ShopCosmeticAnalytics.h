#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/GenericEvent.h"

// "shop_cosmetic": an item of the customisation store was unlocked. Strings: 0 the category id, 1 the
// item id; bools: 0 rewarded video, 1 random unlock; ints: 0 the price, 1 the remaining balance.
class ShopCosmeticAnalytics : public BNAnalytics::GenericEvent {
public:
    static constexpr const char* EVENT_NAME = "shop_cosmetic";

    ShopCosmeticAnalytics(const std::string& itemID, const std::string& categoryID, int32_t cost,
                          int32_t balance, bool isRewardVideo, bool isRandomUnlock);

    // Opens and closes one such event (which sends it); nothing without analytics.
    void Send() const;

private:
    std::string m_itemID;
    std::string m_categoryID;
    int32_t m_cost;
    int32_t m_balance;
    bool m_isRewardVideo;
    bool m_isRandomUnlock;
};
