#pragma once
#include <cstdint>
#include <string>

#include "core/haptics/HapticType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

// The animated counter of one named resource: shows its value with thousands grouping and, on each
// change, counts from the old figure to the new one (a quarter of the distance every 0.03 s of game
// time with the defaults, ending in steps of 1), with optional haptic pulses and no sound.
class ResourcesWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ResourcesWidget>& t);

    // Animated: the count starts from the previous target (or goes on from the figure shown when
    // the target is unchanged); otherwise the figure jumps.
    void SetValue(int64_t newValue, bool animate);
    // Takes the resource's value as target and shows it at once.
    void Init();
    int64_t GetShownValue() const { return m_followValue; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Count();
    void Step();
    void UpdateHaptics();
    void Show();

    engine::Ref<engine::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourceSuffix;
    std::string m_resourcePrefix;
    int32_t m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    BNHaptics::HapticType m_hapticType = BNHaptics::HapticType::LIGHT;

    float m_hapticTimer = 0.0f;
    int64_t m_value = 0;
    int64_t m_followValue = 0;
    engine::Subscription m_resourceValueChanged;
};
