#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// A timer that counts up or down in scaled time, shows the time in one of three forms and fires
// authored actions at whole seconds (at most one per change of the shown second).
class TimerWidget : public engine::Behaviour {
public:
    enum class Format : int32_t { MINUTES_SECONDS = 0, SECONDS = 1, SECONDS_PLUS_1 = 2 };

    struct TimeAction {
        static void Reflect(engine::TypeInfo<TimeAction>& t);
        int32_t time = 0;  // whole seconds
        engine::EventBinding action;
    };

    static void Reflect(engine::TypeInfo<TimerWidget>& t);

    void SetDisplay(engine::Ref<engine::Text> display) { m_display = std::move(display); }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void StartTimer();
    void ResumeTimer() { m_running = true; }
    void PauseTimer() { m_running = false; }
    // Counting down: the timer goes to 0; counting up: to the last count-down's start.
    void Reset();
    void StartCountDown(float seconds, std::function<void()> callback = {});
    void AddTime(float seconds) { m_timer += seconds; }
    // The second at which the last action fired.
    static int32_t ActionTime();

    // Editor-set.
    engine::Ref<engine::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTime(int second) const;
    void CheckActions(int second);

    float m_timer = 0.0f;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0.0f;
    int32_t m_lastSecond = -1;
    std::function<void()> m_countDownFinishedCallback;
};

std::span<const engine::EnumName<TimerWidget::Format>> EnumNames(TimerWidget::Format);

}  // namespace BNGameplay
