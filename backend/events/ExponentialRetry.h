#pragma once
#include <array>
#include <functional>

namespace BNServer {

// A retry timer whose delay grows with each retry: 5, 15, 35, then 60 seconds for every later
// one. The owner counts it down with Update; the callback runs when it reaches 0.
class ExponentialRetry {
public:
    static constexpr std::array<float, 4> s_delays{5.0f, 15.0f, 35.0f, 60.0f};

    explicit ExponentialRetry(std::function<void()> callback) : m_callback(std::move(callback)) {}

    // Sets the timer to the delay of the current retry count (the last delay beyond the list) and
    // counts one more retry.
    void StartRetryTimer();
    // Counts a running timer down by `elapsedSeconds`; calls the callback once it reaches 0 or less.
    void Update(float elapsedSeconds);
    void ResetPow() { m_retryCount = 0; }

    float GetTimer() const { return m_timer; }
    int GetRetryCount() const { return m_retryCount; }

private:
    std::function<void()> m_callback;
    float m_timer = 0.0f;
    int m_retryCount = 0;
};

}  // namespace BNServer
