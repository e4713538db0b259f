/*
 * Checks two ways an upgrade level changes the car's looks: scale factors for the blades, and
 * models swapped into a spawn zone. The swap tests write a small table of models per level, raise
 * levels through the upgrade manager, and after stepping compare the model left in the zone with
 * the number of placements counted by a spawn action.
 */
#include <gtest/gtest.h>

#include "game/car/CarVisualUpgradeBladesSize.h"
#include "game/car/CarVisualUpgradeMeshSwap.h"
#include "tests/game/weapons/WeaponWorld.h"

namespace {

TEST(CarVisualUpgradeBladesSize, ArmsAndRollerGrowFromLevelOne) {
    EXPECT_FLOAT_EQ(CarVisualUpgradeBladesSize::ArmsFactor(0), 1.0f);
    // Level 0 and negative levels both give the neutral factor 1, so blades without an upgrade are
    // never shrunk.
    EXPECT_FLOAT_EQ(CarVisualUpgradeBladesSize::RollerFactor(-3), 1.0f);
    EXPECT_FLOAT_EQ(CarVisualUpgradeBladesSize::ArmsFactor(10), 1.25f);
    EXPECT_FLOAT_EQ(CarVisualUpgradeBladesSize::RollerFactor(10), 1.2f);
}

class MeshSwapTest : public WeaponWorld {
protected:
    MeshSwapTest() {
        Flat("upgrade_gun_cd", 1.0f);
        for (const char* name : {"A", "B", "C"})
            WriteAsset(std::string("Resources/Tests/Model") + name + ".prefab.json",
                       std::string(R"({"id": 1, "name": "Model)") + name + R"("})");
        // Level 1 shows A; level 2 places B and then C; level 3 has no model.
        WriteAsset("Resources/Tests/Models.asset.json", R"({"type": "VisualUpgradeData", "fields": {
            "visualUpgradeContainers": [{"mesh": {"asset": "Tests/ModelA"}, "level": 1},
                                        {"mesh": {"asset": "Tests/ModelB"}, "level": 2},
                                        {"mesh": {"asset": "Tests/ModelC"}, "level": 2}]}})");
        WriteAsset("Resources/Tests/Swap.prefab.json", R"({"id": 1, "name": "Swap", "components": [
            {"type": "CarVisualUpgradeMeshSwap", "fields": {"m_upgradeType": "GUN_CD",
                "m_visualUpgradeData": {"asset": "Tests/Models"}, "m_spawnZone": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Zone"}]})");
    }
    CarVisualUpgradeMeshSwap* MakeSwap() {
        auto* swap = engine::Instantiate(engine::Resources::Load<CarVisualUpgradeMeshSwap>("Tests/Swap"));
        // Registered before the first step, so the placement made when the swap starts is counted
        // too.
        swap->RegisterSpawnAction([this] { ++m_spawned; });
        return swap;
    }
    std::string Shown(const CarVisualUpgradeMeshSwap* swap) const {
        const engine::Transform* zone = swap->GetSpawnZone();
        // Gives the model's name when exactly one is in the zone and otherwise a count such as "0
        // models". A leftover old model therefore fails the comparison with a readable message.
        return zone->GetChildCount() == 1 ? zone->GetChild(0)->GetGameObject()->GetName()
                                          : std::to_string(zone->GetChildCount()) + " models";
    }
    int m_spawned = 0;
};

TEST_F(MeshSwapTest, TheReachedLevelsModelIsShownAndALevelWithoutOneKeepsTheOld) {
    UpgradeManager::Instance()->Upgrade("upgrade_gun_cd");  // level 1 before the swap starts
    CarVisualUpgradeMeshSwap* swap = MakeSwap();
    Step(2);
    EXPECT_EQ(Shown(swap), "ModelA");
    EXPECT_EQ(m_spawned, 1);

    UpgradeManager::Instance()->Upgrade("upgrade_gun_cd");  // level 2: both entries in turn
    Step(2);
    EXPECT_EQ(Shown(swap), "ModelC");
    // One placement for level 1 plus two for level 2 makes 3. The count proves that B was placed,
    // although C has already replaced it and B can no longer be seen.
    EXPECT_EQ(m_spawned, 3);

    // A level missing from the table neither clears the zone nor runs the spawn action.
    UpgradeManager::Instance()->Upgrade("upgrade_gun_cd");  // level 3: nothing authored
    Step(2);
    EXPECT_EQ(Shown(swap), "ModelC");
    EXPECT_EQ(m_spawned, 3);

    // The swap is bound to GUN_CD, so a level gained by the gun damage upgrade must not place
    // anything.
    UpgradeManager::Instance()->Upgrade("upgrade_gun_damage");  // another upgrade: ignored
    Step(2);
    EXPECT_EQ(m_spawned, 3);
}

TEST_F(MeshSwapTest, BelowEveryEntryNothingIsPlaced) {
    CarVisualUpgradeMeshSwap* swap = MakeSwap();
    Step(2);
    // The upgrade is still at level 0, below the lowest entry, so the zone stays empty and the
    // action never runs.
    EXPECT_EQ(swap->GetSpawnZone()->GetChildCount(), 0);
    EXPECT_EQ(m_spawned, 0);
}

}  // namespace
