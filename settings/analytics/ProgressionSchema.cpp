/*
 * Builds a progression event whose type is fixed at construction; the context and the value go in
 * only when their setters are called.
 */
#include "settings/analytics/ProgressionSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

ProgressionSchema::ProgressionSchema(std::string type) {
    m_eventName = "progression";
    SetDictValue<P::AppActionType>(std::move(type));
}

void ProgressionSchema::SetContext(std::string context) {
    SetDictValue<P::AppActionContext>(std::move(context));
}

void ProgressionSchema::SetValue(int32_t value) {
    SetDictValue<P::AppActionValue>(value);
}

}  // namespace BNAnalytics
