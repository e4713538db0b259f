/*
 * Numbers the upgrade buttons found below its own object once, at start, and hands each its place
 * with the two shared timings; the buttons then run their own shake routines.
 */
#include "economy/upgrades/UpgradeButtonGroup.h"

#include "economy/upgrades/UpgradeButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void UpgradeButtonGroup::Reflect(engine::TypeInfo<UpgradeButtonGroup>& t) {
    t.Field("m_waveButtonDelay", &UpgradeButtonGroup::m_waveButtonDelay)
        .Field("m_waveDelay", &UpgradeButtonGroup::m_waveDelay);
}

void UpgradeButtonGroup::Start() {
    int index = 0;
    for (UpgradeButton* button : GetGameObject()->GetComponentsInChildren<UpgradeButton>())
        button->SetWaveAnimParams(index++, m_waveButtonDelay, m_waveDelay);
}
