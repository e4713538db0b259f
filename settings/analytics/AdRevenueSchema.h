#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// An advert impression and its revenue. Its values are the advert network's report, taken key by
// key through SetDictValue with the "app_ad_" parameters; the creative id has a setter of its own.
class AdRevenueSchema : public ClosedSchema {
public:
    // "app_creative_id".
    void SetCreativeId(std::string creativeId);

protected:
    explicit AdRevenueSchema(std::string eventName);
};

}  // namespace BNAnalytics
