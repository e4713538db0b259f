#pragma once
#include "game/pools/ParticlePoolBase.h"
#include "platform/math/Color.h"

// The zombie-kill effect: a pooled particle effect with a trail tinted per zombie type.
class ParticlePoolZombie : public ParticlePoolBase {
public:
    static void Reflect(engine::TypeInfo<ParticlePoolZombie>& t);

    // The trail's start colour becomes `color` (a constant colour); nothing without a trail.
    void SetTrailColor(engine::Color color);

protected:
    engine::Ref<engine::ParticleSystem> m_trailParticle;
};
