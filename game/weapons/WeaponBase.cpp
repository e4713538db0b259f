/*
 * Ties a weapon to the weapon manager and the enemy-area event for its lifetime, and turns upgrade
 * values into damage on zombies.
 */
#include "game/weapons/WeaponBase.h"
#include "game/flow/UpgradeValues.h"

#include "game/data/WeaponData.h"
#include "game/events/GameplayEvents.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/TypeInfo.h"

void WeaponBase::Reflect(engine::TypeInfo<WeaponBase>& t) {
    t.Field("m_weaponData", &WeaponBase::m_weaponData);
}

// An override has to call this, or the weapon is neither registered nor told about enemy areas.
void WeaponBase::Awake() {
    if (WeaponManager* manager = WeaponManager::Instance()) manager->RegisterWeapon(this);
    m_enemyArea =
        GameplayEvents::EnemyArea.Subscribe([this](bool entered) { GameplayEvents_EnemyArea(entered); });
}

void WeaponBase::OnDestroy() {
    if (WeaponManager::Exist()) WeaponManager::Instance()->UnregisterWeapon(this);
    // The handler captures a raw this, so the subscription must not outlive the weapon.
    m_enemyArea = {};
}

float WeaponBase::GetTotalDamage() {
    // A car power of 1.5 and a base damage of 10 give 15.
    return UpgradeValues::Current(GameEnums::UpgradeType::CAR_POWER) * GetBaseDamage();
}

void WeaponBase::HitEnemy(Zombie& zombie) {
    zombie.Hit(GetTotalDamage());
}
