#pragma once
#include "game/pools/ParticlePoolBase.h"

// A pooled particle effect with nothing of its own.
class ParticlePoolBasic : public ParticlePoolBase {
public:
    static void Reflect(engine::TypeInfo<ParticlePoolBasic>& t);
};
