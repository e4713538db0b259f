#pragma once
#include <cstdint>
#include <memory>

#include "economy/experience/ExpData.h"
#include "platform/engine/Behaviour.h"

// A player level over a table of XP targets, raised by gifts of XP. With accumulative XP the count
// keeps running across levels and the targets are totals; otherwise each level starts from what the
// previous one left over. Past the table nothing more is gained unless the last target loops. A
// missing or empty table is level 0 with no level-ups.
class Experience : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Experience>& t);

    void Init(int32_t level, int32_t currentXP);
    // Adds the XP; true when it raised a level (at most one level per gift, whatever its size).
    bool GiveXP(int32_t xp);

    int32_t Level() const { return m_level; }
    int32_t CurrentXP() const { return m_currentXP; }
    int32_t MaxLevel() const { return m_maxLevel; }
    // The share of the current level's way done; 1 when the level has no way to go (its target
    // equals the previous one, or is 0).
    float CurrentXPNormalized() const;

    void SetXPData(std::shared_ptr<ExpData> data) { m_xpData = std::move(data); }
    void SetAccumulativeXP(bool value) { m_accumulativeXP = value; }
    void SetResetXPOnLevelUp(bool value) { m_resetXPOnLevelUp = value; }
    void SetLoopLastLevel(bool value) { m_loopLastLevel = value; }

protected:
    void Awake() override;

private:
    int32_t TableLength() const;
    int32_t TargetAt(int32_t index) const;

    std::shared_ptr<ExpData> m_xpData;
    bool m_accumulativeXP = true;
    bool m_resetXPOnLevelUp = false;
    bool m_loopLastLevel = false;

    bool m_initialized = false;
    int32_t m_level = 0;
    int32_t m_currentXP = 0;
    int32_t m_currentXPTarget = 0;
    int32_t m_lastXPTarget = 0;
    int32_t m_maxLevel = 0;
};
