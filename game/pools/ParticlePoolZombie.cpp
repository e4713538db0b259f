/*
 * Extends the reflected base with a separate trail particle system, whose colour can be set
 * without touching the main effect.
 */
#include "game/pools/ParticlePoolZombie.h"

#include "platform/engine/TypeInfo.h"

void ParticlePoolZombie::Reflect(engine::TypeInfo<ParticlePoolZombie>& t) {
    t.Inherit<ParticlePoolBase>().Field("m_trailParticle", &ParticlePoolZombie::m_trailParticle);
}

void ParticlePoolZombie::SetTrailColor(engine::Color color) {
    if (m_trailParticle) m_trailParticle->SetStartColor(color);
}
