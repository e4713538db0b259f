/*
 * Checks where a bomb launcher aims and when it throws, hits and rests. The launcher is locked
 * until its damage upgrade is bought and acts while an enemy-area event has marked the car as
 * inside; the tests then step time and read its state and the zombies' health.
 */
#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/weapons/BombLauncher.h"
#include "tests/game/weapons/WeaponWorld.h"

namespace {

using States = SpecialWeapon::States;

class BombLauncherTest : public WeaponWorld {
protected:
    BombLauncherTest() {
        Flat("upgrade_bomb_damage", 5.0f);
        Flat("upgrade_bomb_cd", 1.0f);
        m_launcher = engine::GameObject::Create("Launcher")->AddComponent<BombLauncher>();
    }
    BombLauncher* m_launcher = nullptr;
};

TEST_F(BombLauncherTest, LandPointsRingTheLauncherFromPlusX) {
    m_launcher->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    // The angle is index / count of a full turn and the radius is the configured 2. From (1, 1),
    // index 0 of 4 gives (3, 1), and index 1, a quarter turn on, gives (1, 3).
    const engine::Vector3 first = m_launcher->CalculateLandPoint(0, 4);
    EXPECT_NEAR(first.x, 3.0f, 1e-5f);
    EXPECT_NEAR(first.y, 1.0f, 1e-5f);
    const engine::Vector3 second = m_launcher->CalculateLandPoint(1, 4);
    EXPECT_NEAR(second.x, 1.0f, 1e-5f);
    EXPECT_NEAR(second.y, 3.0f, 1e-5f);
}

TEST_F(BombLauncherTest, ThrowsOnlyWhenUnlockedInsideAnAreaAndExplodesOnItsTimings) {
    Zombie* target = MakeZombie({2.0f, 0.0f, 0.0f});
    Zombie* far = MakeZombie({-2.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    GameplayEvents::EnemyArea.Send(true);
    Step(10, 0.02);
    EXPECT_EQ(m_launcher->GetState(), States::IDLE);  // level 0: locked

    UpgradeManager::Instance()->Upgrade("upgrade_bomb_damage");
    Step(3, 0.02);  // idle asks for the action, the action throws and asks for the cooldown
    EXPECT_EQ(m_launcher->GetState(), States::COOLDOWN);
    EXPECT_LT(m_launcher->GetCooldownNorm(), 0.1f);
    // Flight 0.2 s, two punches of 0.3 s, then 0.15 s into the swell: about 0.95 s.
    int frames = 0;
    // The limit of 100 frames, 2 s, makes a bomb that misses fail the checks below instead of
    // looping forever.
    while (target->GetCurrentHealth() == 100.0f && frames < 100) {
        Step(1, 0.02);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.02f, 0.95f, 0.05f);
    EXPECT_FLOAT_EQ(target->GetCurrentHealth(), 100.0f - 2.0f * 5.0f);
    // The bomb lands at (2, 0), 4 units from this zombie and well outside the explosion range of
    // 1.
    EXPECT_FLOAT_EQ(far->GetCurrentHealth(), 100.0f);

    // The 1 s cooldown ends and, still inside, the launcher throws again.
    Step(10, 0.02);
    EXPECT_NE(m_launcher->GetState(), States::IDLE);
    GameplayEvents::EnemyArea.Send(false);
    // These 1.2 s outlast the 1 s cooldown, so the launcher settles in idle with its cooldown
    // fully recovered.
    Step(60, 0.02);
    EXPECT_EQ(m_launcher->GetState(), States::IDLE);
    EXPECT_FLOAT_EQ(m_launcher->GetCooldownNorm(), 1.0f);
}

}  // namespace
