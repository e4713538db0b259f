/*
 * Decides when a game session continues and when it gets a new id, by comparing the current time
 * with the last recorded end. MarkEnded must run when a session stops, since the next
 * TryGenerateNewSessionID measures the gap from that moment.
 */
#include "settings/analytics/AnalyticsSession.h"

#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/device/EngineAnalytics.h"
#include "platform/engine/World.h"

namespace BNAnalytics {

AnalyticsSession& AnalyticsSession::Get() {
    return engine::World::Require().Service<AnalyticsSession>();
}

void AnalyticsSession::TryGenerateNewSessionID(bool fromPause) {
    const int64_t now = BNCore::TimeUtils::GetEpochTimeMills();
    const int64_t start = m_previousSessionStartTime;
    const int64_t end = m_previousSessionEndTime;
    // With the last end at 1,000,000, a call at 1,120,000 keeps the id and one at 1,120,001
    // replaces it.
    const bool keep = !m_sessionId.empty() && !(start == 0 && end == 0) && end >= start &&
                      now - end <= SESSION_RESUME_WINDOW_MS;
    if (!keep)
        m_sessionId = BNCore::Encryption::CalculateMD5Hash(BNCore::VendorID::Get() + std::to_string(now));
    m_previousSessionStartTime = now;
    if (!fromPause) m_previousSessionEndTime = now;
    m_engineSessionId = std::to_string(engine::EngineAnalytics::Get().SessionId());
}

void AnalyticsSession::MarkEnded() {
    m_previousSessionEndTime = BNCore::TimeUtils::GetEpochTimeMills();
}

}  // namespace BNAnalytics
