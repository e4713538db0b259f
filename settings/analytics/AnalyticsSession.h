#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNAnalytics {

// The game's analytics session: its id, the engine's analytics session id as text, and when the
// session last started and ended (epoch ms; 0 until a session starts). One per run: it lives in the
// engine world, so every test starts without a session.
class AnalyticsSession : public engine::WorldService {
public:
    // How long a pause may last before the next resume starts a new session.
    static constexpr int64_t SESSION_RESUME_WINDOW_MS = 120000;

    explicit AnalyticsSession(engine::World&) {}
    static AnalyticsSession& Get();

    // Keeps the current id when it exists, the times are set and in order, and the last end was at
    // most SESSION_RESUME_WINDOW_MS ago; otherwise makes a new id, the MD5 of the vendor id followed
    // by now in decimal. Then the start is now, and the end too unless this follows a pause. The
    // engine's session id is read again.
    void TryGenerateNewSessionID(bool fromPause);
    void MarkEnded();

    const std::string& SessionId() const { return m_sessionId; }
    const std::string& EngineSessionId() const { return m_engineSessionId; }
    int64_t StartTime() const { return m_previousSessionStartTime; }
    int64_t EndTime() const { return m_previousSessionEndTime; }
    // Kept for callers that may want it; nothing in this game sets one.
    const std::string& SecretHash() const { return m_secretHash; }

private:
    std::string m_sessionId;
    std::string m_engineSessionId;
    int64_t m_previousSessionStartTime = 0;
    int64_t m_previousSessionEndTime = 0;
    std::string m_secretHash;
};

}  // namespace BNAnalytics
