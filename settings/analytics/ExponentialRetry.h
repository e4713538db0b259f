#pragma once
#include <array>
#include <functional>

namespace BNAnalytics {

// A retry timer whose wait grows with each attempt: 5, 15, 35, then 60 s for every later attempt.
// Update counts the running timer down and calls the callback once when it runs out.
class ExponentialRetry {
public:
    static constexpr std::array<float, 4> DELAYS_SECONDS{5.0f, 15.0f, 35.0f, 60.0f};

    explicit ExponentialRetry(std::function<void()> callback) : m_callback(std::move(callback)) {}

    // Sets the timer to the delay of the current attempt and counts the attempt.
    void StartRetryTimer();
    // Counts a running timer down by `elapsedSeconds`; calls the callback when it reaches 0.
    void Update(float elapsedSeconds);
    void ResetPow() { m_retryCount = 0; }

    int RetryCount() const { return m_retryCount; }
    bool IsRunning() const { return m_timer > 0.0f; }
    float Remaining() const { return m_timer; }

private:
    std::function<void()> m_callback;
    int m_retryCount = 0;
    float m_timer = 0.0f;
};

}  // namespace BNAnalytics
