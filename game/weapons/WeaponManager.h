#pragma once
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Ref.h"

class WeaponBase;

// Knows every weapon of the car, for the average damage the car's speed cap is built on.
class WeaponManager : public BNCore::MonoSingleton<WeaponManager> {
public:
    void RegisterWeapon(WeaponBase* weapon);
    void UnregisterWeapon(WeaponBase* weapon);
    // The live registered weapons, in registration order.
    std::vector<WeaponBase*> GetAllWeapons() const;
    // The mean total damage over every registered weapon, locked ones included; not a number when
    // none is registered (the speed cap knows that case).
    float GetAverageWeaponDamage() const;

protected:
    void Init() override {}

private:
    std::vector<engine::Ref<WeaponBase>> m_weapons;
};
