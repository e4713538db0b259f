/*
 * Counts down the wait before a retry, with the attempt counter choosing each delay.
 */
#include "settings/analytics/ExponentialRetry.h"

#include <algorithm>
#include <cstddef>

namespace BNAnalytics {

void ExponentialRetry::StartRetryTimer() {
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(m_retryCount), DELAYS_SECONDS.size() - 1);
    m_timer = DELAYS_SECONDS[index];
    ++m_retryCount;
}

void ExponentialRetry::Update(float elapsedSeconds) {
    if (m_timer <= 0.0f) return;
    m_timer -= elapsedSeconds;
    if (m_timer > 0.0f) return;
    // Zeroed before the callback runs, so a StartRetryTimer call made inside it keeps its new
    // delay.
    m_timer = 0.0f;
    if (m_callback) m_callback();
}

}  // namespace BNAnalytics
