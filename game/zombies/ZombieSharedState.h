#pragma once
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

// What every zombie of a world shares: when the last kill particle and the last kill pulse were
// shown (seconds of game time, from 0), and the identifier of the shader property "MasterScale".
class ZombieSharedState : public engine::WorldService {
public:
    explicit ZombieSharedState(engine::World& world);

    float m_lastKillParticleTime = 0.0f;
    float m_lastKillHapticTime = 0.0f;
    int m_masterScaleId = 0;
};
