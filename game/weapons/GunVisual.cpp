/*
 * Exposes the model's effect and transforms to reflection, and plays the shot effect if one is set
 * and still exists.
 */
#include "game/weapons/GunVisual.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/ParticleSystem.h"

void GunVisual::Reflect(engine::TypeInfo<GunVisual>& t) {
    t.Field("m_shootVFX", &GunVisual::m_shootVFX)
        .Field("m_pivot", &GunVisual::m_pivot)
        .Field("m_shootPoint", &GunVisual::m_shootPoint);
}

void GunVisual::DoWeaponVisual() {
    if (engine::ParticleSystem* vfx = m_shootVFX.Get()) vfx->Play();
}
