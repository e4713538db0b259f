#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "hashed_ad_id": the hashed advertising id of the device.
class AdvertisingIDSchema : public ClosedSchema {
public:
    explicit AdvertisingIDSchema(std::string hashedAdvertisingId);
};

}  // namespace BNAnalytics
