/*
 * Keeps one join id per join key in the shared AnalyticsEventContext and adds it to an event at
 * send time.
 */
#include "settings/analytics/OpenSchema.h"

#include "settings/analytics/AnalyticsEventContext.h"

namespace BNAnalytics {

std::map<std::string, std::string>& OpenSchema::JointKeys() {
    return AnalyticsEventContext::Get().JointKeys();
}

void OpenSchema::SetAsNewInstance() {
    AnalyticsEventContext& context = AnalyticsEventContext::Get();
    context.JointKeys()[GetUniqueKeyForJoin()] = context.NewJoinId();
}

std::string OpenSchema::JoinId() const {
    const auto& keys = JointKeys();
    // Uses find rather than operator[], so asking for an unknown key does not insert an empty id.
    const auto found = keys.find(GetUniqueKeyForJoin());
    return found == keys.end() ? std::string() : found->second;
}

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    if (!RequiresJoinKey()) return;
    if (std::string joinId = JoinId(); !joinId.empty()) {
        SetDictValue<AnalyticParameterTypes::EventJoinId>(std::move(joinId));
    }
}

}  // namespace BNAnalytics
