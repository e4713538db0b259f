/*
 * Builds advert interaction events: the constructor fills in the name, context and location, and a
 * setter then records the outcome.
 */
#include "settings/analytics/AdInteractionSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

// The event name is assigned in the body because the member is inherited and cannot stand in the
// initializer list.
AdInteractionSchema::AdInteractionSchema(std::string eventName, std::string context, std::string location) {
    m_eventName = std::move(eventName);
    SetDictValue<P::AppAdContext>(std::move(context));
    SetDictValue<P::AppAdLocation>(std::move(location));
}

// The six public setters end here and write the same parameter. The pointer must not be null, as a
// std::string is built from it.
void AdInteractionSchema::SetInteraction(const char* interaction) {
    SetDictValue<P::AppAdType>(std::string(interaction));
}

void AdInteractionSchema::SetClicked() {
    SetInteraction("clicked");
}

void AdInteractionSchema::SetShown() {
    SetInteraction("shown");
}

void AdInteractionSchema::SetClosed() {
    SetInteraction("closed");
}

void AdInteractionSchema::SetSkipped() {
    SetInteraction("skipped");
}

void AdInteractionSchema::SetFailed() {
    SetInteraction("failed");
}

void AdInteractionSchema::SetRewarded() {
    SetInteraction("rewarded");
}

}  // namespace BNAnalytics
