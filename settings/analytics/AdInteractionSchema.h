#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// An advert interaction: where the advert was asked for and what happened to it ("app_ad_type").
class AdInteractionSchema : public ClosedSchema {
public:
    void SetClicked();
    void SetShown();
    void SetClosed();
    void SetSkipped();
    void SetFailed();
    void SetRewarded();

protected:
    AdInteractionSchema(std::string eventName, std::string context, std::string location);

private:
    void SetInteraction(const char* interaction);
};

}  // namespace BNAnalytics
