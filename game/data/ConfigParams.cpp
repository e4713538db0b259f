/*
 * Ties the field names used in the authored tuning asset to the members of ConfigParams and its
 * nested structs, then checks what was loaded. Each nested struct describes its own fields, and
 * the outer Reflect adds the five groups as fields of the asset. OnLoaded runs on the filled
 * object and throws engine::Error for a value the play cannot work with, so code that reads the
 * shop lists needs no null check per item.
 */
#include "game/data/ConfigParams.h"

#include <string>

#include "game/data/ShopUpgradeData.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

// The quoted names are the keys authored data uses, so changing one means changing the asset too.
// A key that is not authored leaves the member at its header default, such as 0 for acceleration.
void ConfigParams::CarConfigParams::Reflect(engine::TypeInfo<CarConfigParams>& t) {
    t.Field("spawnPoint", &CarConfigParams::spawnPoint)
        .Field("acceleration", &CarConfigParams::acceleration)
        .Field("minMoveSpeed", &CarConfigParams::minMoveSpeed)
        .Field("rotationSpeed", &CarConfigParams::rotationSpeed)
        .Field("wheelsRotationSpeed", &CarConfigParams::wheelsRotationSpeed);
}

void ConfigParams::BladesConfigParams::Reflect(engine::TypeInfo<BladesConfigParams>& t) {
    t.Field("rotationSpeed", &BladesConfigParams::rotationSpeed);
}

void ConfigParams::GunConfigParams::Reflect(engine::TypeInfo<GunConfigParams>& t) {
    t.Field("rotationTime", &GunConfigParams::rotationTime)
        .Field("rotationAngle", &GunConfigParams::rotationAngle)
        .Field("range", &GunConfigParams::range)
        .Field("bulletMovementTime", &GunConfigParams::bulletMovementTime);
}

void ConfigParams::BombConfigParams::Reflect(engine::TypeInfo<BombConfigParams>& t) {
    t.Field("spawnAmount", &BombConfigParams::spawnAmount)
        .Field("spawnRadius", &BombConfigParams::spawnRadius)
        .Field("movementTime", &BombConfigParams::movementTime)
        .Field("explosionRange", &BombConfigParams::explosionRange);
}

// The tab's title and icon are keyed "tapName" and "tapIcon"; assets must use exactly this
// spelling.
void ConfigParams::ShopSectionData::Reflect(engine::TypeInfo<ShopSectionData>& t) {
    t.Field("tapName", &ShopSectionData::tapName)
        .Field("tapIcon", &ShopSectionData::tapIcon)
        .Field("shopUpgradesData", &ShopSectionData::shopUpgradesData);
}

void ConfigParams::ShopConfigParams::Reflect(engine::TypeInfo<ShopConfigParams>& t) {
    t.Field("shopSectionsData", &ShopConfigParams::shopSectionsData);
}

void ConfigParams::Reflect(engine::TypeInfo<ConfigParams>& t) {
    t.Field("carConfigParams", &ConfigParams::carConfigParams)
        .Field("bladesConfigParams", &ConfigParams::bladesConfigParams)
        .Field("gunConfigParams", &ConfigParams::gunConfigParams)
        .Field("bombConfigParams", &ConfigParams::bombConfigParams)
        .Field("shopConfigParams", &ConfigParams::shopConfigParams);
}

// A spawnAmount of 0 passes, as do a shop without sections and a section without items, because
// the loops then have nothing to visit.
void ConfigParams::OnLoaded() {
    if (bombConfigParams.spawnAmount < 0) {
        throw engine::Error("ConfigParams: bombConfigParams.spawnAmount must not be negative");
    }
    const auto& sections = shopConfigParams.shopSectionsData;
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto& items = sections[s].shopUpgradesData;
        for (size_t i = 0; i < items.size(); ++i) {
            // Both indices count from 0: an empty third slot in the first section is reported as
            // shopSectionsData[0].shopUpgradesData[2].
            if (!items[i]) {
                throw engine::Error("ConfigParams: shopSectionsData[" + std::to_string(s) +
                                    "].shopUpgradesData[" + std::to_string(i) + "] is empty");
            }
        }
    }
}
