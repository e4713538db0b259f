#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/haptics/HapticType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

// The animated counter of one bank balance: shows it, and on each change counts from the old figure
// to the new one in quick steps (a quarter of the distance every 0.03 s of real time with the
// defaults, ending in steps of 1), with a tally sound and light haptic pulses. The default currency
// is the empty id.
class CoinWidget : public engine::Behaviour {
public:
    static constexpr const char* TEXT_PROPERTY = "text";
    // Not used for formatting: the figure is written in plain decimal.
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";
    // The text components the counter can drive, by type name.
    static constexpr std::array<const char*, 1> SUPPORTED_TEXT_COMPONENTS = {"Text"};

    static void Reflect(engine::TypeInfo<CoinWidget>& t);

    // Sets the target: animated, the count starts from the previous target; otherwise the figure jumps.
    void SetValue(int64_t newValue, bool animate);
    int64_t GetShownValue() const { return m_followValue; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine Count();
    void Step();
    void OnMoneyValueChanged(int64_t total, const std::string& currencyID);
    void UpdateHaptics();
    void Show();

    std::string m_currencyID;
    engine::Ref<engine::GameObject> m_currentMoney;
    std::string m_currencySuffix;
    std::string m_currencyPrefix;
    int32_t m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    BNHaptics::HapticType m_hapticType = BNHaptics::HapticType::LIGHT;

    float m_hapticTimer = 0.0f;
    int64_t m_value = 0;
    int64_t m_followValue = 0;
    bool m_audioPlayed = false;
    engine::Ref<engine::Text> m_textComponent;
    engine::Subscription m_moneyValueChanged;
};
