#pragma once
#include "game/weapons/WeaponVisual.h"
#include "platform/engine/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// A placed gun model: the pivot its sweep turns, the point bullets leave from, the muzzle effect.
class GunVisual : public WeaponVisual {
public:
    static void Reflect(engine::TypeInfo<GunVisual>& t);

    engine::Transform* GetPivot() const { return m_pivot.Get(); }
    engine::Transform* GetShootPoint() const { return m_shootPoint.Get(); }
    void DoWeaponVisual() override;

private:
    engine::Ref<engine::ParticleSystem> m_shootVFX;
    engine::Ref<engine::Transform> m_pivot;
    engine::Ref<engine::Transform> m_shootPoint;
};
