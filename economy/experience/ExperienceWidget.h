#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The player's level and an XP bar that fills smoothly towards each new share, runs full on a
// level-up and then starts again from the new level's share.
class ExperienceWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ExperienceWidget>& t);

    // Level texts and the bar from the manager, without animation.
    void Init();
    // Sets the bar's target; animated, the bar first stands at the previous target.
    void SetValue(float newValue, bool animate);
    float GetShownValue() const { return m_followValue; }

    // Invoked whenever the bar has reached its target.
    std::function<void()> ProgressAnimationEnded;

protected:
    void Awake() override;

private:
    engine::Routine AnimateBar();
    std::string LevelText(int32_t shownLevel) const;
    void ShowBar();

    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_nextLevelText;
    engine::Ref<engine::Image> m_progressImage;
    std::string m_suffix;
    std::string m_prefix;
    int32_t m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;
    bool m_resetOnLevelUp = true;

    bool m_leveledUp = false;
    bool m_started = false;
    float m_value = 0.0f;
    float m_followValue = 0.0f;
    engine::Subscription m_xpChanged;
    engine::Subscription m_levelUp;
};
