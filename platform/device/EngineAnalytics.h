#pragma once
#include <cstdint>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The engine's own analytics switches and its analytics session id. Nothing is collected or sent
// on the desktop; the switches hold what the game's consent decided so it can be read back. They
// start as an engine ships them (analytics, device statistics and performance reporting on, user
// tracking not limited) until the game's consent sets them. The session id is a random non-zero
// 64-bit number made once per run.
class EngineAnalytics : public WorldService {
public:
    explicit EngineAnalytics(World&);
    static EngineAnalytics& Get();

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool DeviceStatsEnabled() const { return m_deviceStats; }
    void SetDeviceStatsEnabled(bool enabled) { m_deviceStats = enabled; }
    bool LimitUserTracking() const { return m_limitUserTracking; }
    void SetLimitUserTracking(bool limit) { m_limitUserTracking = limit; }
    bool PerformanceReportingEnabled() const { return m_performanceReporting; }
    void SetPerformanceReportingEnabled(bool enabled) { m_performanceReporting = enabled; }

    uint64_t SessionId() const { return m_sessionId; }

private:
    bool m_enabled = true;
    bool m_deviceStats = true;
    bool m_limitUserTracking = false;
    bool m_performanceReporting = true;
    uint64_t m_sessionId = 0;
};

}  // namespace engine
