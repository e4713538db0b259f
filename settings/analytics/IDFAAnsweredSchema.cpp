/*
 * Builds the idfa_answered event from the answer, sent as a bool, and a context text.
 */
#include "settings/analytics/IDFAAnsweredSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted, std::string context) {
    m_eventName = "idfa_answered";
    SetDictValue<P::AppActionAccepted>(accepted);
    SetDictValue<P::AppActionContext>(std::move(context));
}

}  // namespace BNAnalytics
