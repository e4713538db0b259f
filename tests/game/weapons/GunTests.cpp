/*
 * Checks that a gun stays locked until an upgrade mounts its model, sweeps and shoots between
 * entering and leaving an enemy area, and ignores dead targets. The fixture builds the gun from
 * prefabs whose mesh swap supplies the model, with a zombie 3 units away, inside the range of 10.
 * Tests buy the upgrade, send area events and step time, then judge shots by the health lost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/events/GameplayEvents.h"
#include "game/weapons/Gun.h"
#include "tests/game/weapons/WeaponWorld.h"

namespace {

using States = Gun::States;

class GunTest : public WeaponWorld {
protected:
    GunTest() {
        Flat("upgrade_gun_damage", 4.0f);
        Flat("upgrade_gun_cd", 0.5f);
        WriteAsset("Resources/Tests/GunModel.prefab.json", R"({"id": 1, "name": "GunModel", "components": [
            {"type": "GunVisual", "fields": {"m_pivot": {"ref": 2, "component": "Transform"},
                                             "m_shootPoint": {"ref": 3, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Pivot",
                          "children": [{"id": 3, "name": "ShootPoint", "transform": {"position": [1, 0, 0]}}]}]})");
        // The first model belongs to level 1, so a gun without the upgrade has nothing mounted and
        // no shoot point to fire from.
        WriteAsset("Resources/Tests/GunModels.asset.json", R"({"type": "VisualUpgradeData", "fields": {
            "visualUpgradeContainers": [{"mesh": {"asset": "Tests/GunModel"}, "level": 1}]}})");
        WriteAsset("Resources/Tests/Gun.prefab.json", R"({"id": 1, "name": "Gun", "components": [
            {"type": "CarVisualUpgradeMeshSwap", "fields": {"m_upgradeType": "GUN_DAMAGE",
                "m_visualUpgradeData": {"asset": "Tests/GunModels"}, "m_spawnZone": {"ref": 2, "component": "Transform"}}},
            {"type": "Gun"}],
            "children": [{"id": 2, "name": "SpawnZone"}]})");
        m_gun = engine::Instantiate(engine::Resources::Load<Gun>("Tests/Gun"));
        m_zombie = MakeZombie({3.0f, 0.0f, 0.0f});
    }
    Gun* m_gun = nullptr;
    Zombie* m_zombie = nullptr;
};

TEST_F(GunTest, LockedUntilAModelIsMountedAndThenShootsOnlyInsideEnemyAreas) {
    ASSERT_NE(m_gun, nullptr);
    Step(1, 0.02);
    GameplayEvents::EnemyArea.Send(true);
    Step(60, 0.02);
    EXPECT_FALSE(m_gun->IsUnlocked());
    EXPECT_EQ(m_gun->GetState(), States::IDLE);
    EXPECT_FLOAT_EQ(m_zombie->GetCurrentHealth(), 100.0f);

    UpgradeManager::Instance()->Upgrade("upgrade_gun_damage");  // level 1: the model is mounted
    Step(2, 0.02);
    EXPECT_TRUE(m_gun->IsUnlocked());
    EXPECT_EQ(m_gun->GetState(), States::IDLE);  // already inside: waits for the next entry

    // The event is sent again with the same value and still counts as an entry: it is what takes
    // the unlocked gun out of idle.
    GameplayEvents::EnemyArea.Send(true);
    Step(1, 0.02);
    EXPECT_EQ(m_gun->GetState(), States::RIGHT);
    Step(50, 0.02);  // 1 s at a 0.5 s cooldown
    const float taken = 100.0f - m_zombie->GetCurrentHealth();
    // Each bullet deals power 2 x gun damage 4 (the level-1 value of a flat curve).
    EXPECT_GE(taken, 8.0f);
    // At most two bullets of 8 fit into this second at a 0.5 s cooldown, and at least one must
    // have hit.
    EXPECT_LE(taken, 16.0f);
    // Whole multiples of 8 show that the damage came from complete bullet hits.
    EXPECT_FLOAT_EQ(std::fmod(taken, 8.0f), 0.0f);

    GameplayEvents::EnemyArea.Send(false);
    Step(1, 0.02);
    EXPECT_EQ(m_gun->GetState(), States::IDLE);
    // A bullet flies for 0.1 s. These 0.4 s let any shot already fired land before the health is
    // read, so the comparison below sees new shots alone.
    Step(20, 0.02);
    const float after = m_zombie->GetCurrentHealth();
    Step(60, 0.02);
    EXPECT_FLOAT_EQ(m_zombie->GetCurrentHealth(), after);  // resting guns do not shoot
}

TEST_F(GunTest, ADeadZombieInLineIsNotShot) {
    UpgradeManager::Instance()->Upgrade("upgrade_gun_damage");
    Step(2, 0.02);
    // The hit far exceeds the 100 health, so the zombie is dead before the gun enters the area.
    m_zombie->Hit(1000.0f);  // killed by another weapon
    GameplayEvents::EnemyArea.Send(true);
    Step(60, 0.02);
    EXPECT_TRUE(m_zombie->IsDead());
    EXPECT_NE(m_gun->GetState(), States::IDLE);  // still sweeping, looking for the next target
}

}  // namespace
