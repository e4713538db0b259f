/*
 * Counts a displayed bank balance toward its real figure. m_value is the target and m_followValue
 * the figure on screen; a count is running whenever the two differ. Bank events and SetValue move
 * the target, and the Count routine closes the gap one Step at a time with NextTallyValue. The
 * routine lives from OnEnable to OnDisable, and OnEnable reads the balance afresh, so a count cut
 * short by disabling is not resumed.
 */
#include "economy/widgets/CoinWidget.h"

#include <algorithm>
#include <limits>

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "economy/bank/BaseBank.h"
#include "economy/widgets/CounterTally.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

void CoinWidget::Reflect(engine::TypeInfo<CoinWidget>& t) {
    t.Field("m_currencyID", &CoinWidget::m_currencyID)
        .Field("m_currentMoney", &CoinWidget::m_currentMoney)
        .Field("m_currencySuffix", &CoinWidget::m_currencySuffix)
        .Field("m_currencyPrefix", &CoinWidget::m_currencyPrefix)
        .Field("m_valueInterpSpeed", &CoinWidget::m_valueInterpSpeed)
        .Field("m_valueDelay", &CoinWidget::m_valueDelay)
        .Field("m_hapticsEnabled", &CoinWidget::m_hapticsEnabled)
        .Field("m_timeBetweenHaptics", &CoinWidget::m_timeBetweenHaptics)
        .Field("m_hapticType", &CoinWidget::m_hapticType);
}

// Takes the first supported text component found on m_currentMoney. With no object or no match
// m_textComponent stays empty and Show does nothing, while the counting itself still runs.
void CoinWidget::Awake() {
    if (!m_currentMoney) return;
    for (const char* typeName : SUPPORTED_TEXT_COMPONENTS) {
        if (auto* text = dynamic_cast<engine::Text*>(m_currentMoney->FindComponentOfType(typeName))) {
            m_textComponent = text;
            return;
        }
    }
}

void CoinWidget::OnEnable() {
    BaseBank* bank = BaseBank::Instance();
    // Both figures start equal, so enabling shows the balance without a count; with no bank the
    // widget shows 0.
    m_value = m_followValue = bank ? bank->Money(m_currencyID) : 0;
    Show();
    StartCoroutine(Count());
    // Clamping after the routine is started is early enough, because Count waits before its first
    // Step. The lower bound of 1 keeps the divisor positive.
    m_valueInterpSpeed = std::clamp(m_valueInterpSpeed, 1, std::numeric_limits<int32_t>::max());
}

void CoinWidget::OnDisable() {
    StopAllCoroutines();
}

void CoinWidget::Start() {
    m_moneyValueChanged = BaseBank::MoneyValueChanged.Subscribe(
        GetLifeToken(), [this](int64_t total, const std::string& currencyID, int64_t) {
            OnMoneyValueChanged(total, currencyID);
        });
}

// An animated call first moves the shown figure to the old target. Passing the unchanged target
// therefore ends a running count at once.
void CoinWidget::SetValue(int64_t newValue, bool animate) {
    m_followValue = animate ? m_value : newValue;
    m_value = newValue;
    Show();
}

void CoinWidget::OnMoneyValueChanged(int64_t total, const std::string& currencyID) {
    // Ignoring an equal total lets a running count go on. With 40 shown on the way to 100, a total
    // of 100 changes nothing, while 150 makes the figure jump to 100 and count on from there.
    if (currencyID != m_currencyID || total == m_value) return;
    m_followValue = m_value;  // an unfinished count jumps to its target first
    m_value = total;
    Show();
}

engine::Routine CoinWidget::Count() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime{m_valueDelay};
        Step();
    }
}

void CoinWidget::Step() {
    if (m_value == m_followValue) {
        // The first step after the count arrives stops the sound; clearing the flag lets the next
        // count start its own.
        if (m_audioPlayed) {
            m_audioPlayed = false;
            Brenlo::StopSFX(BNCore::AudioAccess::CHANNEL_SFX);
        }
        return;
    }
    const bool up = m_value > m_followValue;
    if (!m_audioPlayed) {
        // Set before the lookups, so a missing sound list or clip is not searched for again on
        // each step. The direction of this first step also picks the clip for the whole run, even
        // if the target moves meanwhile.
        m_audioPlayed = true;
        BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
        BNAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
        if (sounds) {
            const BNAudio::AudioClipReference& clip =
                up ? sounds->CoinWidgetTallyUp : sounds->CoinWidgetTallyDown;
            if (clip.audioClip)
                Brenlo::PlaySFX(&clip, 0, true, false, {}, BNCore::AudioAccess::CHANNEL_SFX, 1.0f);
        }
    }
    m_followValue = NextTallyValue(m_value, m_followValue, m_valueInterpSpeed);
    UpdateHaptics();
    Show();
}

void CoinWidget::UpdateHaptics() {
    if (!m_hapticsEnabled) return;
    m_hapticTimer += engine::Time::deltaTime();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Brenlo::TriggerHaptics(m_hapticType);
        // Subtracting the interval instead of zeroing the timer keeps the surplus: 0.21 s against
        // an interval of 0.2 s leaves 0.01 s for the next pulse.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void CoinWidget::Show() {
    if (m_textComponent)
        m_textComponent->SetText(m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix);
}
