/*
 * Ties the three saved lists to their field names and checks that they agree with each other,
 * reporting the first mismatch as text.
 */
#include "game/zombies/ZombiesState.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/TypeInfo.h"

void ZombiesState::Reflect(engine::TypeInfo<ZombiesState>& t) {
    t.Field("m_zombieTypes", &ZombiesState::m_zombieTypes)
        .Field("m_zombieCounts", &ZombiesState::m_zombieCounts)
        .Field("m_zombiePositions", &ZombiesState::m_zombiePositions);
}

std::string ZombiesState::Problem(int typeCount) const {
    // Checked first because the loop below uses one index for both lists.
    if (m_zombieTypes.size() != m_zombieCounts.size())
        return std::to_string(m_zombieTypes.size()) + " types for " + std::to_string(m_zombieCounts.size()) +
               " counts";
    // Summed in 64 bits, since several large 32-bit counts could overflow an int.
    int64_t total = 0;
    for (size_t e = 0; e < m_zombieTypes.size(); ++e) {
        if (m_zombieTypes[e] < 0 || m_zombieTypes[e] >= typeCount)
            return "type " + std::to_string(m_zombieTypes[e]) + " is not one of the area's " +
                   std::to_string(typeCount) + " types";
        // Without this, counts of 3 and -1 would add up to 2 and pass for two positions.
        if (m_zombieCounts[e] < 0) return "count " + std::to_string(m_zombieCounts[e]) + " is negative";
        total += m_zombieCounts[e];
    }
    if (total != static_cast<int64_t>(m_zombiePositions.size()))
        return "counts add up to " + std::to_string(total) + " zombies for " +
               std::to_string(m_zombiePositions.size()) + " positions";
    for (const engine::Vector2& position : m_zombiePositions)
        if (!std::isfinite(position.x) || !std::isfinite(position.y))
            return "a position is not a finite number";
    return {};
}
