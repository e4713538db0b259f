/*
 * Keeps at most one entry per weapon in a list of references that can go null. GetAllWeapons drops
 * the null ones on each read, so the average counts just the weapons that still exist.
 */
#include "game/weapons/WeaponManager.h"

#include <algorithm>
#include <limits>

#include "game/weapons/WeaponBase.h"

void WeaponManager::RegisterWeapon(WeaponBase* weapon) {
    if (!weapon) return;
    const engine::Ref<WeaponBase> ref(weapon);
    if (std::find(m_weapons.begin(), m_weapons.end(), ref) == m_weapons.end()) m_weapons.push_back(ref);
}

void WeaponManager::UnregisterWeapon(WeaponBase* weapon) {
    const engine::Ref<WeaponBase> ref(weapon);
    auto found = std::find(m_weapons.begin(), m_weapons.end(), ref);
    if (found != m_weapons.end()) m_weapons.erase(found);
}

std::vector<WeaponBase*> WeaponManager::GetAllWeapons() const {
    std::vector<WeaponBase*> live;
    for (const auto& weapon : m_weapons)
        if (WeaponBase* alive = weapon.Get()) live.push_back(alive);
    return live;
}

float WeaponManager::GetAverageWeaponDamage() const {
    const std::vector<WeaponBase*> weapons = GetAllWeapons();
    float total = 0.0f;
    for (WeaponBase* weapon : weapons) total += weapon->GetTotalDamage();
    // The empty case has to leave before the division; a caller must test for NaN explicitly,
    // since it equals nothing, itself included.
    if (weapons.empty()) return std::numeric_limits<float>::quiet_NaN();
    return total / static_cast<float>(weapons.size());
}
