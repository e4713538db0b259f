#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "settings/analytics/AnalyticsIdentity.h"

namespace BNAnalytics {

// The identity facts of events as the running services know them: the backend client's player,
// install and edition ids, the vendor id, the analytics session and the use statistics' boot count.
// Every answer is read at the moment of asking, so it follows the services as they change.
class ServiceAnalyticsIdentity : public AnalyticsIdentity {
public:
    std::string PlayerId() const override;
    std::string InstallId() const override;
    std::string EditionId() const override;
    std::string VendorId() const override;
    std::string GameSessionId() const override;
    std::string EngineSessionId() const override;
    std::optional<int32_t> BootCount() const override;
};

}  // namespace BNAnalytics
