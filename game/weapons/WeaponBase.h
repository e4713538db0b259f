#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

class WeaponData;
class Zombie;

namespace engine {
template <class T>
class TypeInfo;
}

// A weapon of the car: registered with the weapon manager while it exists, told when the car enters
// or leaves an enemy area, hurting zombies with the car's power times its own base damage.
class WeaponBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<WeaponBase>& t);

    // The car-power upgrade's current value times the base damage, read at the moment of the hit.
    float GetTotalDamage();
    const std::shared_ptr<WeaponData>& GetWeaponData() const { return m_weaponData; }
    virtual bool IsUnlocked() { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual float GetBaseDamage() { return 0.0f; }
    virtual void HitEnemy(Zombie& zombie);
    virtual void GameplayEvents_EnemyArea(bool /*entered*/) {}

    std::shared_ptr<WeaponData> m_weaponData;

private:
    engine::Subscription m_enemyArea;
};
