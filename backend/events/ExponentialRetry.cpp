/*
 * Runs one delay at a time: StartRetryTimer arms it, Update fires the callback when it runs out,
 * and nothing here arms it again.
 */
#include "backend/events/ExponentialRetry.h"

#include <algorithm>

namespace BNServer {

void ExponentialRetry::StartRetryTimer() {
    const int last = static_cast<int>(s_delays.size()) - 1;
    // The index is held within the list: counts 0, 1, 2 and 3 give 5, 15, 35 and 60 seconds, and
    // count 7 still gives 60.
    m_timer = s_delays[static_cast<size_t>(std::clamp(m_retryCount, 0, last))];
    ++m_retryCount;
}

void ExponentialRetry::Update(float elapsedSeconds) {
    // Zero or less means not running, so one start gives at most one callback.
    if (m_timer <= 0.0f) return;
    m_timer -= elapsedSeconds;
    if (m_timer <= 0.0f && m_callback) m_callback();
}

}  // namespace BNServer
