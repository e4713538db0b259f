/*
 * Reflects what `ParticlePoolBase` reflects and adds no field.
 */
#include "game/pools/ParticlePoolBasic.h"

#include "platform/engine/TypeInfo.h"

void ParticlePoolBasic::Reflect(engine::TypeInfo<ParticlePoolBasic>& t) {
    t.Inherit<ParticlePoolBase>();
}
