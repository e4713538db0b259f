/*
 * Filters the global upgrade event down to the one upgrade a car part shows and then calls the
 * derived class's Upgrade; levels and values are read under the same id, or are 0 without a
 * manager.
 */
#include "game/car/CarVisualUpgrade.h"

#include "economy/upgrades/UpgradeManager.h"
#include "game/flow/GameManager.h"
#include "platform/engine/TypeInfo.h"

void CarVisualUpgrade::Reflect(engine::TypeInfo<CarVisualUpgrade>& t) {
    t.Field("m_upgradeType", &CarVisualUpgrade::m_upgradeType);
}

void CarVisualUpgrade::Awake() {
    m_upgradeUpgraded = UpgradeManager::UpgradeUpgraded.Subscribe([this](const std::string& upgrade) {
        // A derived class that overrides Awake must call this one, or Upgrade never runs.
        if (upgrade == GetUpgradeID()) Upgrade();
    });
}

std::string CarVisualUpgrade::GetUpgradeID() const {
    return GameManager::GetUpgradeID(m_upgradeType);
}

int CarVisualUpgrade::GetUpgradeLevel() const {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    return upgrades ? upgrades->GetLevel(GetUpgradeID()) : 0;
}

float CarVisualUpgrade::GetUpgradeValue(int level) const {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    return upgrades ? upgrades->GetValue(GetUpgradeID(), level) : 0.0f;
}
