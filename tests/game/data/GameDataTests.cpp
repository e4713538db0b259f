/*
 * Checks that game data loads into typed records, from two sources. Some tests switch the resource
 * root to the shipped content and check its tuning, levels and pool templates; the others write
 * small JSON files into the test's own folder and check defaults and errors. The switch has to
 * come before the first load, because the tuning record is cached once it is found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "economy/EconomyTypes.h"
#include "economy/upgrades/UpgradeData.h"
#include "game/data/ConfigParams.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/data/LevelData.h"
#include "game/data/ShopUpgradeData.h"
#include "game/data/ZombieData.h"
#include "game/pools/Bomb.h"
#include "game/pools/Bullet.h"
#include "game/pools/ParticlePoolBasic.h"
#include "game/pools/ParticlePoolZombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "tests/support/TestWorld.h"

namespace {

using GameEnums::UpgradeType;

class GameDataTest : public TestWorld {
protected:
    // Asset files name their types as text, so the types are registered before any test loads one.
    GameDataTest() {
        engine::RegisterRenderTypes();
        RegisterEconomyTypes();
        RegisterGameVocabularyTypes();
    }

    // Reads the game's own content instead of this test's private folder.
    void UseShippedAssets() {
        // An unset variable gives null and an empty one an empty string; both fail here, before
        // the root is changed.
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_TRUE(root && *root);
        World().Resources().SetRoot(root);
    }
};

TEST_F(GameDataTest, TheShippedTuningAssetLoadsWithEveryRecord) {
    UseShippedAssets();
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    // Fatal, because the lines below dereference the record; the plain value checks use EXPECT so
    // that one run reports them all.
    ASSERT_TRUE(config);
    EXPECT_EQ(ConfigParams::Instance(), config);  // loaded once, then cached
    EXPECT_GT(config->carConfigParams.acceleration, 0.0f);
    EXPECT_GT(config->carConfigParams.minMoveSpeed, 0.0f);
    EXPECT_GT(config->carConfigParams.rotationSpeed, 0.0f);
    EXPECT_GT(config->carConfigParams.wheelsRotationSpeed, 0.0f);
    EXPECT_GT(config->bladesConfigParams.rotationSpeed, 0.0f);
    EXPECT_GT(config->gunConfigParams.rotationTime, 0.0f);
    EXPECT_GT(config->gunConfigParams.rotationAngle, 0.0f);
    EXPECT_GT(config->gunConfigParams.range, 0.0f);
    EXPECT_GT(config->gunConfigParams.bulletMovementTime, 0.0f);
    EXPECT_GT(config->bombConfigParams.spawnAmount, 0);
    EXPECT_GT(config->bombConfigParams.spawnRadius, 0.0f);
    EXPECT_GT(config->bombConfigParams.movementTime, 0.0f);
    EXPECT_GT(config->bombConfigParams.explosionRange, 0.0f);

    const auto& sections = config->shopConfigParams.shopSectionsData;
    ASSERT_FALSE(sections.empty());
    // Totals over all sections: the flags add as 0 or 1, with unlocked and special counted per
    // item and negative per upgrade container, of which an item may hold several.
    int unlocked = 0, special = 0, negative = 0;
    bool gun = false, bomb = false;
    for (const auto& section : sections) {
        EXPECT_FALSE(section.tapName.empty());
        ASSERT_FALSE(section.shopUpgradesData.empty());
        for (const auto& item : section.shopUpgradesData) {
            ASSERT_TRUE(item);
            ASSERT_FALSE(item->upgradesDataContainer.empty()) << item->upgradeName;
            unlocked += item->isUnlocked;
            special += item->isSpecial;
            for (const auto& container : item->upgradesDataContainer) {
                ASSERT_TRUE(container.upgradeData) << item->upgradeName;
                EXPECT_FALSE(container.upgradeData->GetName().empty());
                negative += container.isNegative;
                // Once set, the flag stays set, so one container of this type anywhere in the shop
                // is enough.
                gun |= container.upgradeType == UpgradeType::GUN_DAMAGE;
                bomb |= container.upgradeType == UpgradeType::BOMB_DAMAGE;
            }
        }
    }
    // Exactly one item in the whole shop starts unlocked, not one per section.
    EXPECT_EQ(unlocked, 1);
    EXPECT_GE(special, 1);
    EXPECT_EQ(negative, 2);  // the two cooldowns fall as they improve
    EXPECT_TRUE(gun);
    EXPECT_TRUE(bomb);
}

TEST_F(GameDataTest, TheShippedLevelsHaveATargetAndAReadableRgbTexture) {
    UseShippedAssets();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Level 1 gives the path "Levels/Level1Data"; the trace above adds the level number to any
        // failure.
        const auto data = engine::Resources::Load<LevelData>("Levels/Level" + std::to_string(level) + "Data");
        ASSERT_TRUE(data);
        EXPECT_GT(data->zombieKillTarget, 0);
        ASSERT_TRUE(data->levelTexture);
        // The rows sampled below (2, 18 and 30) rely on this height of 32.
        EXPECT_EQ(data->levelTexture->GetWidth(), 32);
        EXPECT_EQ(data->levelTexture->GetHeight(), 32);
    }
    // Level 1 runs red near the camp (bottom rows), then green, then blue at the far end.
    const auto first = engine::Resources::Load<LevelData>("Levels/Level1Data");
    // Rows count from the bottom, so y = 2 lies nearest the camp. Each sample checks one full
    // channel and one empty one, so a blend of the two neighbouring bands would fail.
    const engine::Color bottom = first->levelTexture->GetPixel(2, 2);
    const engine::Color middle = first->levelTexture->GetPixel(2, 18);
    const engine::Color top = first->levelTexture->GetPixel(2, 30);
    EXPECT_FLOAT_EQ(bottom.r, 1.0f);
    EXPECT_FLOAT_EQ(bottom.g, 0.0f);
    EXPECT_FLOAT_EQ(middle.g, 1.0f);
    EXPECT_FLOAT_EQ(middle.r, 0.0f);
    EXPECT_FLOAT_EQ(top.b, 1.0f);
    EXPECT_FLOAT_EQ(top.g, 0.0f);
}

TEST_F(GameDataTest, TheShippedPoolTemplatesCarryTheirPooledComponentsAndReportTheirStop) {
    UseShippedAssets();
    for (const char* path : {"Prefabs/Particles/CarUpgrade", "Prefabs/Particles/BombExplosion",
                             "Prefabs/Particles/ZombieKill", "Prefabs/Particles/Hit"}) {
        SCOPED_TRACE(path);
        // The template itself is inspected and no copy is made, so these are the settings each
        // pooled copy starts from.
        engine::GameObject* root = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->GetComponent<ParticlePoolBase>());
        const auto* system = root->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(system);
        // The stop callback is how a pooled effect learns that it has finished and can go back.
        EXPECT_EQ(system->GetStopAction(), engine::ParticleStopAction::Callback);
        EXPECT_FALSE(system->GetLoop());  // a looping effect would never come back to its pool
        // Playback has to be started by whoever takes the effect from the pool, not by its
        // creation.
        EXPECT_FALSE(system->GetPlayOnAwake());
    }
    // Loading by component type succeeds only if the template carries it; the loop above asked
    // just for the shared base.
    EXPECT_TRUE(engine::Resources::Load<ParticlePoolZombie>("Prefabs/Particles/ZombieKill"));
    Bullet* bullet = engine::Resources::Load<Bullet>("Prefabs/Projectiles/Bullet");
    Bomb* bomb = engine::Resources::Load<Bomb>("Prefabs/Projectiles/Bomb");
    ASSERT_TRUE(bullet);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bullet->GetModel());
    EXPECT_TRUE(bomb->GetModel());
}

// Each malformed record fails its load (none is returned) with the file and the reason logged.
TEST_F(GameDataTest, AMalformedRecordFailsItsLoadWithANamedError) {
    // Each row gives a record type, its fields and a piece of text the error must contain. A row
    // may break more than one rule: the kill target of -3 also comes without a texture, and only
    // the named reason is looked for.
    const struct {
        const char* type;
        const char* fields;
        const char* error;
    } cases[] = {
        {"ConfigParams", R"({"bombConfigParams": {"spawnAmount": "six"}})", "spawnAmount"},
        {"ConfigParams", R"({"bombConfigParams": {"spawnAmount": -1}})", "spawnAmount must not be negative"},
        {"ConfigParams", R"({"carConfigParams": {"spawnPoint": [1, 2]}})", "spawnPoint"},
        {"ConfigParams", R"({"shopConfigParams": {"shopSectionsData": [{"shopUpgradesData": [null]}]}})",
         "shopSectionsData[0].shopUpgradesData[0] is empty"},
        {"ConfigParams", R"({"shopConfigParams": {"sections": []}})", "sections"},
        {"LevelData", R"({"zombieKillTarget": -3})", "zombieKillTarget must not be negative"},
        {"LevelData", R"({"zombieKillTarget": 5})", "levelTexture is missing"},
        {"LevelData", R"({"zombieKillTarget": 5, "levelTexture": {"asset": "Missing"}})", "Missing"},
        {"LevelData", R"({"zombieKillTarget": 2.5})", "zombieKillTarget"},
        {"ZombieData", R"({"radius": 0})", "radius must be above 0"},
        {"ZombieData", R"({"animationSpeed": -2})", "animationSpeed must be above 0"},
        {"ZombieData", R"({"radius": 1})", "mesh is missing"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A fresh path per row, from "Bad/Record0" on, so that no row can be answered by what was
        // loaded for another.
        const std::string path = "Bad/Record" + std::to_string(index++);
        SCOPED_TRACE(path + " " + c.fields);
        // Wraps the row as {"type": "LevelData", "fields": {...}}. The file sits under
        // "Resources/", while the load path leaves out that folder and the ".asset.json" ending.
        WriteAsset("Resources/" + path + ".asset.json",
                   std::string(R"({"type": ")") + c.type + R"(", "fields": )" + c.fields + "}");
        // Without this an earlier row's error could pass for this one: "zombieKillTarget must not
        // be negative" also contains the "zombieKillTarget" expected for 2.5.
        ClearLog();
        // Loaded through the common base, so one loop serves the different record types; the
        // file's "type" decides which is built.
        EXPECT_FALSE(engine::Resources::Load<engine::Asset>(path));
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, path));
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, c.error));
    }
}

TEST_F(GameDataTest, TheTuningAssetIsFoundUnderConfigsAndNoneWhenAbsent) {
    // Finding nothing must not be remembered: the same call has to succeed once the file is
    // written.
    EXPECT_FALSE(ConfigParams::Instance());
    WriteAsset("Resources/Configs/ConfigParams.asset.json",
               R"({"type": "ConfigParams", "fields": {"gunConfigParams": {"range": 7.5}}})");
    const auto config = ConfigParams::Instance();
    ASSERT_TRUE(config);
    EXPECT_FLOAT_EQ(config->gunConfigParams.range, 7.5f);
    // Groups the file leaves out keep their defaults, so a partial record is valid.
    EXPECT_TRUE(config->shopConfigParams.shopSectionsData.empty());
}

}  // namespace
