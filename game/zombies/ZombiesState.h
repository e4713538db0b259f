#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The saved crowd of a level: for each collection its type and its number of living zombies, then
// the living zombies' local arena positions (x, z), collection after collection. Stored as the
// engine's record JSON: {"m_zombieTypes": [..], "m_zombieCounts": [..], "m_zombiePositions":
// [{"x": .., "y": ..}, ..]}.
struct ZombiesState {
    static void Reflect(engine::TypeInfo<ZombiesState>& t);

    // Why the record cannot rebuild a crowd of `typeCount` types (empty when it can): entries of
    // types and counts that do not pair up, a type outside 0 .. typeCount - 1, a negative count,
    // counts that do not add up to the positions, or a position that is not a finite number.
    std::string Problem(int typeCount) const;

    std::vector<int32_t> m_zombieTypes;
    std::vector<int32_t> m_zombieCounts;
    std::vector<engine::Vector2> m_zombiePositions;
};
