/*
 * Builds the hashed advertising id event; no hashing happens here, so pass the hash itself.
 */
#include "settings/analytics/AdvertisingIDSchema.h"

#include <utility>

namespace BNAnalytics {

AdvertisingIDSchema::AdvertisingIDSchema(std::string hashedAdvertisingId) {
    m_eventName = "hashed_ad_id";
    SetDictValue<AnalyticParameterTypes::GameAdvertiserId>(std::move(hashedAdvertisingId));
}

}  // namespace BNAnalytics
