#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNAds {

// A count-down in unscaled time shown as whole seconds and a fill; when it runs out the timer text
// gives way to the button (only when both are there).
class BaseTimerCount : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<BaseTimerCount>& t);

    void StartTimer();
    void SetTotalTime(float time) { m_fullTime = time; }
    void EnableTimer(bool enable) { m_startTime = enable; }
    float TimeRemaining() const { return m_timeRemaining; }
    bool IsRunning() const { return m_startTime; }

protected:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> m_timerSprite;
    engine::Ref<engine::GameObject> m_timerText;
    engine::Ref<engine::GameObject> m_button;
    engine::Ref<engine::Text> m_textComponent;
    engine::Ref<engine::Image> m_imageComponent;
    engine::Ref<engine::Button> m_buttonComponent;
    bool m_startTime = false;
    float m_fullTime = 10.0f;
    float m_timeRemaining = 0.0f;

private:
    void ShowTime(float time);
};

// Its button raises the display's skip event.
class SkipCounterController : public BaseTimerCount {
public:
    static void Reflect(engine::TypeInfo<SkipCounterController>& t);

protected:
    void Start() override;
};

// Its button raises the display's exit event.
class CloseCounterController : public BaseTimerCount {
public:
    static void Reflect(engine::TypeInfo<CloseCounterController>& t);

protected:
    void Start() override;
};

// Raises the display's duration-ended event once its unscaled count-down runs out.
class DurationTimer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<DurationTimer>& t);

    void StartTimer();
    float TimeRemaining() const { return m_timeRemaining; }

protected:
    void Update() override;

private:
    float m_timeRemaining = 0.0f;
    bool m_startTime = false;
    float m_fullTime = 10.0f;
};

}  // namespace BNAds
