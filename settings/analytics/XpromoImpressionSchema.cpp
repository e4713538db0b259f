/*
 * Names the cross-promotion impression event and sets no parameters at construction; the campaign
 * id comes through its setter.
 */
#include "settings/analytics/XpromoImpressionSchema.h"

#include <utility>

namespace BNAnalytics {

XpromoImpressionSchema::XpromoImpressionSchema() {
    m_eventName = "xpromo_impression";
}

void XpromoImpressionSchema::SetCampaignId(std::string campaignId) {
    SetDictValue<AnalyticParameterTypes::AppCampaignId>(std::move(campaignId));
}

}  // namespace BNAnalytics
