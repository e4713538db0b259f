/*
 * Passes gifts to the Experience found in Init, then sends the resulting events and stores the new
 * values. Level and XP are read from the save data only when saving is on; otherwise Experience
 * starts itself at zero.
 */
#include "economy/experience/ExperienceManager.h"

#include "core/brenlo/Brenlo.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void ExperienceManager::Reflect(engine::TypeInfo<ExperienceManager>& t) {
    t.Field("m_saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots);
}

void ExperienceManager::Init() {
    m_xp = GetComponent<Experience>();
    if (!m_xp) {
        engine::Log::Warning("ExperienceManager: no Experience on its object, so no XP is counted");
        return;
    }
    if (m_saveBetweenBoots) m_xp->Init(Brenlo::GetInt(CURRENT_LEVEL, 0), Brenlo::GetInt(CURRENT_XP, 0));
}

void ExperienceManager::GiveXP(int32_t xp) {
    if (!m_xp) return;
    // LevelUp goes out before XPChanged because ExperienceWidget notes the level-up first and acts
    // on it once the bar set running by the full value has arrived.
    if (m_xp->GiveXP(xp)) {
        SendLevelUpEvent(m_xp->Level());
        if (m_saveBetweenBoots) Brenlo::SetInt(CURRENT_LEVEL, m_xp->Level());
        SendXPChangedEvent(1.0f);
    } else {
        SendXPChangedEvent(m_xp->CurrentXPNormalized());
    }
    // XP is stored after either outcome, as a gift can change it without raising the level.
    if (m_saveBetweenBoots) Brenlo::SetInt(CURRENT_XP, m_xp->CurrentXP());
}

void ExperienceManager::SendXPChangedEvent(float normalizedValue) {
    XPChanged.Send(normalizedValue);
}

void ExperienceManager::SendLevelUpEvent(int32_t newLevelValue) {
    LevelUp.Send(newLevelValue);
}

int32_t ExperienceManager::Level() const {
    return m_xp ? m_xp->Level() : 0;
}

int32_t ExperienceManager::CurrentXP() const {
    return m_xp ? m_xp->CurrentXP() : 0;
}

int32_t ExperienceManager::MaxLevel() const {
    return m_xp ? m_xp->MaxLevel() : 0;
}

float ExperienceManager::CurrentXPNormalized() const {
    return m_xp ? m_xp->CurrentXPNormalized() : 0.0f;
}
