#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "settings/analytics/DevicePlatform.h"

namespace BNAnalytics {

// The service-layer facts an event records that belong to services built elsewhere: the backend
// client's identity (player, install and edition ids), the persistent vendor id, the analytics
// manager's session ids and the use statistics' boot count. Those services install their own
// implementation at start-up (AnalyticsEventContext::SetIdentity); until they do, every answer is
// the default below, so events can be built at any time.
class AnalyticsIdentity {
public:
    virtual ~AnalyticsIdentity() = default;

    // The backend's player id; empty while the backend has issued none.
    virtual std::string PlayerId() const { return {}; }
    // The backend's id of this install.
    virtual std::string InstallId() const { return {}; }
    // The backend's edition id of this build.
    virtual std::string EditionId() const { return DEVICE_PLATFORM; }
    // The persistent vendor id.
    virtual std::string VendorId() const { return {}; }
    // The game session id the analytics manager keeps.
    virtual std::string GameSessionId() const { return {}; }
    // The engine's analytics session id as decimal text (by default read from the engine).
    virtual std::string EngineSessionId() const;
    // The number of boots, when use statistics exist.
    virtual std::optional<int32_t> BootCount() const { return std::nullopt; }
};

}  // namespace BNAnalytics
