#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/OpenSchema.h"

namespace BNAnalytics {

// "ad_reward_offered" (open): counts the rewarded-ad offers of a session; callers join it by class
// and add one, and it goes out at the next pause or quit. It carries no join id.
class RewardAdOfferedSchema : public OpenSchema {
public:
    // The class's full name, its join key.
    static constexpr const char* JOIN_KEY = "BNAnalytics.RewardAdOfferedSchema";

    RewardAdOfferedSchema();

    // "app_ad_value"; 0 while unset.
    int32_t OfferedCount() const;
    void SetOfferedCount(int32_t count);

    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return JOIN_KEY; }
};

}  // namespace BNAnalytics
