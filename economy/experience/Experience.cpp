/*
 * Turns gifts of XP into levels by comparing a running count with the current target from a table.
 * Init must set the level, count and cached targets before GiveXP, because GiveXP tests the cached
 * table length and target.
 */
#include "economy/experience/Experience.h"

#include <algorithm>
#include <limits>

#include "platform/engine/TypeInfo.h"

namespace {

// Adds in 64 bits and clamps, since signed 32-bit overflow is undefined behaviour.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Experience::Reflect(engine::TypeInfo<Experience>& t) {
    t.Field("m_xpData", &Experience::m_xpData)
        .Field("m_accumulativeXP", &Experience::m_accumulativeXP)
        .Field("m_resetXPOnLevelUp", &Experience::m_resetXPOnLevelUp)
        .Field("m_loopLastLevel", &Experience::m_loopLastLevel);
}

void Experience::Awake() {
    // Values already set through Init, such as a saved level, must not be reset to zero here.
    if (!m_initialized) Init(0, 0);
}

int32_t Experience::TableLength() const {
    return m_xpData ? static_cast<int32_t>(m_xpData->levelData.size()) : 0;
}

int32_t Experience::TargetAt(int32_t index) const {
    const int32_t length = TableLength();
    if (length == 0) return 0;
    return m_xpData->levelData[static_cast<size_t>(std::clamp(index, 0, length - 1))].nextLevelXP;
}

void Experience::Init(int32_t level, int32_t currentXP) {
    m_level = level;
    m_currentXP = currentXP;
    m_maxLevel = TableLength();
    // A saved level below 0 (damaged data) reads the first entry rather than indexing before it.
    const int32_t i = std::max(0, std::min(level, m_maxLevel - 1));
    // With targets 100, 250 and 450, level 1 gets target 250 and previous target 100; level 7 is
    // held to the last entry and gets 450 and 250.
    m_currentXPTarget = TargetAt(i);
    m_lastXPTarget = i > 0 ? TargetAt(i - 1) : 0;
    m_initialized = true;
}

bool Experience::GiveXP(int32_t xp) {
    // An empty table has no level to reach, looping or not.
    if (m_maxLevel == 0) return false;
    if (m_level >= m_maxLevel && !m_loopLastLevel) return false;
    m_currentXP = SaturatingAdd(m_currentXP, xp);
    if (m_currentXP < m_currentXPTarget) return false;

    const int32_t reached = m_currentXPTarget;
    // With 90 XP, a target of 100 and a gift of 30, the count becomes 20 here, stays 120 when
    // accumulative, and ends at 0 when the reset is on.
    if (!m_accumulativeXP) m_currentXP = SaturatingAdd(m_currentXP, -reached);
    if (m_resetXPOnLevelUp) m_currentXP = 0;
    m_level = SaturatingAdd(m_level, 1);
    m_lastXPTarget = reached;
    // Past the table the last target repeats (TargetAt keeps the index inside it).
    m_currentXPTarget = TargetAt(m_level);
    return true;
}

float Experience::CurrentXPNormalized() const {
    // Totals are measured from the previous target: 160 XP between 100 and 250 gives 60 / 150 =
    // 0.4.
    if (m_accumulativeXP) {
        const int64_t span = static_cast<int64_t>(m_currentXPTarget) - m_lastXPTarget;
        if (span == 0) return 1.0f;
        return static_cast<float>(static_cast<int64_t>(m_currentXP) - m_lastXPTarget) /
               static_cast<float>(span);
    }
    if (m_currentXPTarget == 0) return 1.0f;
    return static_cast<float>(m_currentXP) / static_cast<float>(m_currentXPTarget);
}
