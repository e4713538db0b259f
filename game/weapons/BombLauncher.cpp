/*
 * Throws a ring of pooled bombs each time the inherited weapon cycle enters its action state, then
 * lets the cycle go on to its cooldown. Upgrades supply the unlock, damage and cooldown, while the
 * config supplies the bomb count, radius, range and flight time. ProjectileFlights runs each
 * flight and calls back for every zombie caught, which leads to the shared HitEnemy.
 */
#include "game/weapons/BombLauncher.h"
#include "game/flow/UpgradeValues.h"

#include <cmath>
#include <memory>

#include "game/data/ConfigParams.h"
#include "game/flow/GameManager.h"
#include "game/pools/Bomb.h"
#include "game/pools/BombPoolController.h"
#include "game/weapons/ProjectileFlights.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace {

ConfigParams::BombConfigParams BombConfig() {
    // Returns a copy, so callers hold no reference into the config; without a config they get the
    // default-constructed values.
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    return config ? config->bombConfigParams : ConfigParams::BombConfigParams{};
}

}  // namespace

void BombLauncher::Reflect(engine::TypeInfo<BombLauncher>& t) {
    t.Inherit<SpecialWeapon>().Field("m_bombType", &BombLauncher::m_bombType);
}

bool BombLauncher::IsUnlocked() {
    return UpgradeValues::Level(GameEnums::UpgradeType::BOMB_DAMAGE) > 0;
}

float BombLauncher::GetBaseDamage() {
    return UpgradeValues::Current(GameEnums::UpgradeType::BOMB_DAMAGE);
}

float BombLauncher::GetCooldown() {
    return UpgradeValues::Current(GameEnums::UpgradeType::BOMB_CD);
}

void BombLauncher::ActionOnEnter() {
    // The base call moves the cycle to COOLDOWN, so the throw comes first. The cooldown follows
    // even when no bomb could be thrown.
    CreateBombs();
    SpecialWeapon::ActionOnEnter();
}

void BombLauncher::CreateBombs() {
    const ConfigParams::BombConfigParams config = BombConfig();
    const int count = config.spawnAmount;
    // Also keeps a zero count away from the division in CalculateLandPoint.
    if (count <= 0) return;
    GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    BombPoolController* bombs = manager ? manager->GetBombPoolController() : nullptr;
    if (!bombs) return;
    // The bombs explode well after this call, so they hold a Ref and look the launcher up again;
    // if it is gone, they deal no damage.
    const engine::Ref<BombLauncher> self(this);
    for (int i = 0; i < count; ++i) {
        Bomb* bomb = bombs->Get(m_bombType);
        // A bomb the pool can't supply leaves a gap in the ring; the others keep their places
        // because the angle depends on i.
        if (!bomb) continue;
        bomb->GetTransform()->SetPosition(GetTransform()->GetPosition());
        ProjectileFlights::ThrowBomb(*bomb, config.explosionRange, config.movementTime,
                                     CalculateLandPoint(i, count), [self](Zombie& zombie) {
                                         if (BombLauncher* live = self.Get()) live->HitEnemy(zombie);
                                     });
    }
}

engine::Vector3 BombLauncher::CalculateLandPoint(int index, int count) const {
    // With count 4, index 1 gives 6.2831855 / 4 * 1 = 1.5708 rad, a quarter turn, so that bomb
    // lands one radius toward +y.
    const float angle = (6.2831855f / static_cast<float>(count)) * static_cast<float>(index);
    const engine::Vector3 at = GetTransform()->GetPosition();
    const float radius = BombConfig().spawnRadius;
    return engine::Vector3(at.x + std::cos(angle) * radius, at.y + std::sin(angle) * radius, 0.0f);
}
