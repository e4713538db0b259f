#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/GenericConfig.h"
#include "platform/math/Vector3.h"

class ShopUpgradeData;

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// The play's tuning, one authored asset reached as ConfigParams::Instance() (loaded from
// "ConfigParams", else "Configs/ConfigParams"). Nothing writes it at run time.
class ConfigParams : public BNGameplay::GenericConfig<ConfigParams> {
public:
    struct CarConfigParams {
        static void Reflect(engine::TypeInfo<CarConfigParams>& t);

        // Where the car is created, in world units.
        engine::Vector3 spawnPoint;
        // Units per second per second.
        float acceleration = 0.0f;
        // Units per second.
        float minMoveSpeed = 0.0f;
        // Degrees per second.
        float rotationSpeed = 0.0f;
        // Degrees per second.
        float wheelsRotationSpeed = 0.0f;
    };

    struct BladesConfigParams {
        static void Reflect(engine::TypeInfo<BladesConfigParams>& t);

        // Degrees per second.
        float rotationSpeed = 0.0f;
    };

    struct GunConfigParams {
        static void Reflect(engine::TypeInfo<GunConfigParams>& t);

        // Seconds per sweep.
        float rotationTime = 0.0f;
        // Degrees.
        float rotationAngle = 0.0f;
        // World units.
        float range = 0.0f;
        // Seconds.
        float bulletMovementTime = 0.0f;
    };

    struct BombConfigParams {
        static void Reflect(engine::TypeInfo<BombConfigParams>& t);

        // Bombs per throw.
        int32_t spawnAmount = 0;
        // World units.
        float spawnRadius = 0.0f;
        // Seconds.
        float movementTime = 0.0f;
        // Radius in world units.
        float explosionRange = 0.0f;
    };

    // One tab of the shop.
    struct ShopSectionData {
        static void Reflect(engine::TypeInfo<ShopSectionData>& t);

        // The tab's title.
        std::string tapName;
        std::shared_ptr<engine::Sprite> tapIcon;
        std::vector<std::shared_ptr<ShopUpgradeData>> shopUpgradesData;
    };

    struct ShopConfigParams {
        static void Reflect(engine::TypeInfo<ShopConfigParams>& t);

        std::vector<ShopSectionData> shopSectionsData;
    };

    static void Reflect(engine::TypeInfo<ConfigParams>& t);

    // A negative bomb count, or an empty slot in a shop section's item list, fails the load with the
    // file named.
    void OnLoaded() override;

    CarConfigParams carConfigParams;
    BladesConfigParams bladesConfigParams;
    GunConfigParams gunConfigParams;
    BombConfigParams bombConfigParams;
    ShopConfigParams shopConfigParams;
};
