/*
 * Counts a displayed resource value toward its real one. m_value is the target, m_followValue the
 * figure on screen, and Step closes the gap between them through NextTallyValue. Awake must clamp
 * the speed, subscribe and take the starting value before the routine begun in OnEnable takes its
 * first step. Unlike CoinWidget, enabling again does not reread the value, so an unfinished count
 * carries on from the figure it had reached.
 */
#include "economy/widgets/ResourcesWidget.h"

#include <algorithm>
#include <limits>

#include "core/brenlo/Brenlo.h"
#include "economy/format/NumberFormat.h"
#include "economy/resources/ResourcesManager.h"
#include "economy/widgets/CounterTally.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace {
// "{0:n0}": thousands grouping, no decimals.
constexpr const char* GROUPED = "#,##0";
}  // namespace

void ResourcesWidget::Reflect(engine::TypeInfo<ResourcesWidget>& t) {
    t.Field("m_currentValue", &ResourcesWidget::m_currentValue)
        .Field("m_resource", &ResourcesWidget::m_resource)
        .Field("m_resourceSuffix", &ResourcesWidget::m_resourceSuffix)
        .Field("m_resourcePrefix", &ResourcesWidget::m_resourcePrefix)
        .Field("m_valueInterpSpeed", &ResourcesWidget::m_valueInterpSpeed)
        .Field("m_valueDelay", &ResourcesWidget::m_valueDelay)
        .Field("m_hapticsEnabled", &ResourcesWidget::m_hapticsEnabled)
        .Field("m_timeBetweenHaptics", &ResourcesWidget::m_timeBetweenHaptics)
        .Field("m_hapticType", &ResourcesWidget::m_hapticType);
}

void ResourcesWidget::Awake() {
    // The divisor of each step comes from the template: 0 or less would divide by zero or count away.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    // The event carries changes of all resources, so the id check keeps this widget to its own.
    // Changes are animated, while the starting value from Init appears at once.
    m_resourceValueChanged = ResourcesManager::ResourceValueChanged.Subscribe(
        GetLifeToken(), [this](const std::string& id, int64_t value) {
            if (id == m_resource) SetValue(value, true);
        });
    Init();
}

void ResourcesWidget::OnEnable() {
    // A deactivation stops the routine with the object; counting resumes with it.
    StartCoroutine(Count());
}

void ResourcesWidget::Init() {
    ResourcesManager* resources = ResourcesManager::Instance();
    // Making both figures equal ends any running count; without a manager the figure is 0.
    m_value = m_followValue = resources ? resources->GetResource(m_resource) : 0;
    Show();
}

// With 40 shown on the way to 100, an animated 100 leaves the count running from 40, an animated
// 150 continues from 100, and a call without animation shows its value directly.
void ResourcesWidget::SetValue(int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        m_followValue = m_value;  // an unfinished count jumps to its target first
    }
    m_value = newValue;
    Show();
}

engine::Routine ResourcesWidget::Count() {
    for (;;) {
        co_await engine::WaitForSeconds{m_valueDelay};
        Step();
    }
}

void ResourcesWidget::Step() {
    // The routine keeps ticking after the count has arrived; this return makes those ticks free of
    // text updates and haptics.
    if (m_value == m_followValue) return;
    m_followValue = NextTallyValue(m_value, m_followValue, m_valueInterpSpeed);
    UpdateHaptics();
    Show();
}

void ResourcesWidget::UpdateHaptics() {
    if (!m_hapticsEnabled) return;
    // The timer advances only on steps that move the figure, so it stands still between counts and
    // keeps what it had gathered.
    m_hapticTimer += engine::Time::deltaTime();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Brenlo::TriggerHaptics(m_hapticType);
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

// The grouped format writes 1234567 as 1,234,567 between prefix and suffix. Without a text
// reference nothing is written, but the count goes on.
void ResourcesWidget::Show() {
    if (m_currentValue)
        m_currentValue->SetText(m_resourcePrefix + FormatNumber(m_followValue, GROUPED) + m_resourceSuffix);
}
