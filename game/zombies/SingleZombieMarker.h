#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}

// A hand-placed zombie of an area: the area adds one of `m_zombieType` here when it spawns, keeps
// the spread's zombies out of `m_clearRadius` around it, and switches the marker off.
class SingleZombieMarker : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SingleZombieMarker>& t);

    int32_t type() const { return m_zombieType; }
    float clearRadius() const { return m_clearRadius; }

    void SetZombieType(int32_t type) { m_zombieType = type; }
    void SetClearRadius(float radius) { m_clearRadius = radius; }

private:
    int32_t m_zombieType = 0;
    float m_clearRadius = 0.5f;
};
