#pragma once
#include "game/weapons/WeaponBase.h"

namespace engine {
class Collider2D;
template <class T>
class TypeInfo;
}  // namespace engine

// The car's blades: hurt every zombie they touch, anywhere, as often as the zombie's hit interval lets.
class Blades : public WeaponBase {
public:
    static void Reflect(engine::TypeInfo<Blades>& t);

    // Bound in the car template to the blades' trigger relay.
    void OnZombieHit(engine::Collider2D* other);

protected:
    float GetBaseDamage() override;
    void HitEnemy(Zombie& zombie) override;
};
