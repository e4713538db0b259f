/*
 * Keeps the offer count in the event's own parameter, not in a separate field, so reading and
 * raising it work on the same value.
 */
#include "settings/analytics/RewardAdOfferedSchema.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

RewardAdOfferedSchema::RewardAdOfferedSchema() {
    m_eventName = "ad_reward_offered";
}

int32_t RewardAdOfferedSchema::OfferedCount() const {
    return GetDictValue<P::AppAdValue, int32_t>();
}

void RewardAdOfferedSchema::SetOfferedCount(int32_t count) {
    SetDictValue<P::AppAdValue>(count);
}

}  // namespace BNAnalytics
