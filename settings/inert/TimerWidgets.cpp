/*
 * Runs the cross-promotion display's count-downs and turns their outcomes into
 * XPromoDisplayDriverEvents. Start looks up the components once, StartTimer refills and arms the
 * count, and Update drains it by unscaled frame time, so a changed time scale does not affect it.
 * The skip and close counters reuse that path and only add a click listener, while DurationTimer
 * keeps its own count and raises its event itself.
 */
#include "settings/inert/TimerWidgets.h"

#include <cmath>
#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "settings/inert/XPromoEvents.h"

namespace BNAds {

void BaseTimerCount::Reflect(engine::TypeInfo<BaseTimerCount>& t) {
    t.Field("m_timerSprite", &BaseTimerCount::m_timerSprite)
        .Field("m_timerText", &BaseTimerCount::m_timerText)
        .Field("m_button", &BaseTimerCount::m_button)
        .Field("m_startTime", &BaseTimerCount::m_startTime)
        .Field("m_fullTime", &BaseTimerCount::m_fullTime)
        .Field("m_timeRemaining", &BaseTimerCount::m_timeRemaining);
}

void BaseTimerCount::Start() {
    // A missing object leaves its component null, and the later uses check for that, so a widget
    // may lack some of the three parts.
    m_textComponent = m_timerText ? m_timerText->GetComponent<engine::Text>() : nullptr;
    m_imageComponent = m_timerSprite ? m_timerSprite->GetComponent<engine::Image>() : nullptr;
    m_buttonComponent = m_button ? m_button->GetComponent<engine::Button>() : nullptr;
}

void BaseTimerCount::StartTimer() {
    m_timeRemaining = m_fullTime;
    m_startTime = true;
}

void BaseTimerCount::Update() {
    if (!m_startTime) return;
    // The frame that crosses zero still draws and returns; the swap to the button waits for the
    // next Update.
    if (m_timeRemaining > 0.0f) {
        m_timeRemaining -= engine::Time::unscaledDeltaTime();
        ShowTime(m_timeRemaining);
        return;
    }
    m_timeRemaining = 0.0f;
    m_startTime = false;
    if (m_timerText && m_button) {
        m_timerText->SetActive(false);
        m_button->SetActive(true);
    }
}

void BaseTimerCount::ShowTime(float time) {
    if (m_textComponent) {
        // Adding one makes 9.4 show as 10 and 0.4 as 1, and a last step just below zero, such as
        // -0.01, still shows 0. The remainder keeps the number below 60.
        const double shown = std::floor(std::fmod(static_cast<double>(time) + 1.0, 60.0));
        m_textComponent->SetText(std::to_string(static_cast<long long>(shown)));
    }
    // A zero length shows an empty fill rather than dividing by it.
    if (m_imageComponent) m_imageComponent->SetFillAmount(m_fullTime > 0.0f ? time / m_fullTime : 0.0f);
}

void SkipCounterController::Reflect(engine::TypeInfo<SkipCounterController>& t) {
    t.Inherit<BaseTimerCount>();
}

void SkipCounterController::Start() {
    // The base Start has to run first, since it fills m_buttonComponent.
    BaseTimerCount::Start();
    if (m_buttonComponent)
        m_buttonComponent->OnClick().AddListener(
            [] { XPromoDisplayDriverEvents::SendSkipButtonPressedEvent(); });
}

void CloseCounterController::Reflect(engine::TypeInfo<CloseCounterController>& t) {
    t.Inherit<BaseTimerCount>();
}

void CloseCounterController::Start() {
    BaseTimerCount::Start();
    // The listener captures nothing, so it holds no pointer to this widget.
    if (m_buttonComponent)
        m_buttonComponent->OnClick().AddListener(
            [] { XPromoDisplayDriverEvents::SendExitButtonPressedEvent(); });
}

void DurationTimer::Reflect(engine::TypeInfo<DurationTimer>& t) {
    t.Field("m_timeRemaining", &DurationTimer::m_timeRemaining)
        .Field("m_startTime", &DurationTimer::m_startTime)
        .Field("m_fullTime", &DurationTimer::m_fullTime);
}

void DurationTimer::StartTimer() {
    m_timeRemaining = m_fullTime;
    m_startTime = true;
}

void DurationTimer::Update() {
    if (!m_startTime || m_timeRemaining <= 0.0f) return;
    m_timeRemaining -= engine::Time::unscaledDeltaTime();
    if (m_timeRemaining > 0.0f) return;
    m_timeRemaining = 0.0f;
    // The timer is disarmed before the event goes out, so a listener may call StartTimer without
    // its new count being overwritten.
    m_startTime = false;
    XPromoDisplayDriverEvents::SendDurationTimerEndedEvent();
}

}  // namespace BNAds
