#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "xpromo_impression": a cross-promotion campaign was shown. Its values ("app_campaign_",
// "app_creative_" and "app_ad_" parameters, "app_user_ltv") are taken key by key through
// SetDictValue; the campaign id has a setter of its own.
class XpromoImpressionSchema : public ClosedSchema {
public:
    XpromoImpressionSchema();

    // "app_campaign_id".
    void SetCampaignId(std::string campaignId);
};

}  // namespace BNAnalytics
