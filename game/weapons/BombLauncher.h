#pragma once
#include "game/data/GameEnums.h"
#include "game/weapons/WeaponCycle.h"
#include "platform/math/Vector3.h"

// The car's special weapon: throws a ring of bombs around the car.
class BombLauncher : public SpecialWeapon {
public:
    static void Reflect(engine::TypeInfo<BombLauncher>& t);

    bool IsUnlocked() override;
    void CreateBombs();
    // Evenly spaced on a circle of the spawn radius around the launcher, the first toward +x.
    engine::Vector3 CalculateLandPoint(int index, int count) const;

    GameEnums::BombType m_bombType = GameEnums::BombType::NORMAL;

protected:
    float GetBaseDamage() override;
    void ActionOnEnter() override;
    float GetCooldown() override;
};
