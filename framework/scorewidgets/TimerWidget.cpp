#include "framework/scorewidgets/TimerWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace BNGameplay {

namespace {
// The second of the last fired action, per world so tests never share it.
struct TimerActionTime : engine::WorldService {
    explicit TimerActionTime(engine::World&) {}
    int32_t m_actionTime = 0;
};

std::string TwoDigits(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}
}  // namespace

std::span<const engine::EnumName<TimerWidget::Format>> EnumNames(TimerWidget::Format) {
    static constexpr std::array<engine::EnumName<TimerWidget::Format>, 3> names{{
        {TimerWidget::Format::MINUTES_SECONDS, "MINUTES_SECONDS"},
        {TimerWidget::Format::SECONDS, "SECONDS"},
        {TimerWidget::Format::SECONDS_PLUS_1, "SECONDS_PLUS_1"},
    }};
    return names;
}

void TimerWidget::TimeAction::Reflect(engine::TypeInfo<TimeAction>& t) {
    t.Field("time", &TimeAction::time).Field("action", &TimeAction::action);
}

void TimerWidget::Reflect(engine::TypeInfo<TimerWidget>& t) {
    t.Field("m_display", &TimerWidget::m_display)
        .Field("m_displayFormat", &TimerWidget::m_displayFormat)
        .Field("m_timeActions", &TimerWidget::m_timeActions)
        .Method("StartTimer", &TimerWidget::StartTimer)
        .Method("PauseTimer", &TimerWidget::PauseTimer)
        .Method("ResumeTimer", &TimerWidget::ResumeTimer)
        .Method("Reset", &TimerWidget::Reset);
}

int32_t TimerWidget::ActionTime() {
    engine::World* world = engine::World::Current();
    return world ? world->Service<TimerActionTime>().m_actionTime : 0;
}

void TimerWidget::Awake() {
    std::stable_sort(m_timeActions.begin(), m_timeActions.end(),
                     [](const TimeAction& a, const TimeAction& b) { return a.time > b.time; });
}

void TimerWidget::StartTimer() {
    m_timer = 0.0f;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::Reset() {
    m_timer = m_countDown ? 0.0f : m_time;
}

void TimerWidget::StartCountDown(float seconds, std::function<void()> callback) {
    m_time = seconds;
    m_timer = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::Update() {
    if (!m_running) return;
    bool finished = false;
    if (m_countDown) {
        m_timer -= engine::Time::deltaTime();
        if (m_timer <= 0.0f) {
            m_timer = 0.0f;
            m_running = false;
            finished = true;
        }
    } else {
        m_timer += engine::Time::deltaTime();
    }
    const int second = static_cast<int>(std::floor(m_timer));
    ShowTime(second);
    CheckActions(second);
    // After the last shown second, so a callback that restarts the timer sees a settled widget.
    if (finished && m_countDownFinishedCallback) m_countDownFinishedCallback();
}

void TimerWidget::ShowTime(int second) const {
    engine::Text* display = m_display.Get();
    if (!display) return;
    switch (m_displayFormat) {
        case Format::SECONDS_PLUS_1:
            display->SetText(std::to_string(second + 1));
            break;
        case Format::SECONDS:
            display->SetText(std::to_string(second));
            break;
        case Format::MINUTES_SECONDS:
            display->SetText(TwoDigits(static_cast<long long>(std::floor(m_timer / 60.0f))) + ":" +
                             TwoDigits(second % 60));
            break;
    }
}

void TimerWidget::CheckActions(int second) {
    if (m_timeActions.empty() || second == m_lastSecond) return;
    // The list is kept largest first. Counting down, the next due action is the first (fires once the
    // shown second has come down to its time); counting up it is the last (fires once the second has
    // reached its time). The direction is read here, not at wake, as one widget may count both ways.
    const auto due = m_countDown ? m_timeActions.begin() : std::prev(m_timeActions.end());
    const bool fires = m_countDown ? due->time >= second : second >= due->time;
    if (fires) {
        engine::World::Require().Service<TimerActionTime>().m_actionTime = second;
        // Taken out first: an action may change the list (add time, restart) while it runs.
        TimeAction action = std::move(*due);
        m_timeActions.erase(due);
        action.action.Invoke();
    }
    m_lastSecond = second;
}

}  // namespace BNGameplay
