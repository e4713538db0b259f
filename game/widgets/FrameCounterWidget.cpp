/*
 * Turns the wall-clock time between updates into a frame rate, keeps a short list of such rates
 * and writes their mean to the text component on the same object. Awake sets the time that the
 * first Update measures from.
 */
#include "game/widgets/FrameCounterWidget.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "framework/extensions/ListExtensions.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/WallClock.h"
#include "platform/ui/Text.h"

void FrameCounterWidget::Reflect(engine::TypeInfo<FrameCounterWidget>&) {}

void FrameCounterWidget::Awake() {
    m_text = GetComponent<engine::Text>();
    m_lastTime = engine::WallClock::Current()->NowEpochMs();
}

void FrameCounterWidget::Update() {
    const int64_t now = engine::WallClock::Current()->NowEpochMs();
    const int64_t elapsed = now - m_lastTime;
    // Two frames within one millisecond (or a clock set back) give no rate: wait for the clock
    // to move on and measure across both frames.
    if (elapsed <= 0) return;
    // Milliseconds to a rate: 20 ms is 0.02 s, so the sample is 50.
    m_fps.insert(m_fps.begin(), 1.0f / (static_cast<float>(elapsed) / 1000.0f));
    if (static_cast<int>(m_fps.size()) > MAX_SAMPLES) BNGameplay::ListExtensions::Pop(m_fps);
    // This is the mean of the rates, not frames over total time: frames of 10 ms and 20 ms give
    // 100 and 50, shown as 75.
    const float average =
        std::accumulate(m_fps.begin(), m_fps.end(), 0.0f) / static_cast<float>(m_fps.size());
    if (engine::Text* text = m_text.Get()) text->SetText("FPS: " + FormatHashes(average));
    m_lastTime = now;
}

std::string FrameCounterWidget::FormatHashes(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    const size_t point = text.find('.');
    // none
    if (point != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // The sign is stepped over to reach the leading zero: "-0.5" becomes "-.5", and a lone "0"
    // becomes empty.
    const bool negative = !text.empty() && text.front() == '-';
    const size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 1, "0") == 0 && (text.size() == digits + 1 || text[digits + 1] == '.'))
        text.erase(digits, 1);
    // A tiny negative such as -0.001 prints as "-0.00", is trimmed to "-0" and then "-", so the
    // bare sign goes too.
    if (text == "-") text.clear();
    return text;
}
