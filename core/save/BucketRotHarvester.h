/*
 * Gives the project's own bucket its name and keys; ProjectSaveDataInterface creates it, and
 * SaveDataManager then loads it, finds it by base key and writes it on Save.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_ROT_HARVESTER": the game's own values, per level.
class BucketRotHarvester final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ROT_HARVESTER";
    static constexpr const char* TOLAT_HEADS_COLLECTED = "tolat_heads_collected";
    static constexpr const char* ZOMBIES_SPAWN_DATA = "zombies_spawn_data";
    static constexpr const char* VISUAL_DATA_STORED = "visual_data_stored";
    static constexpr const char* SHOP_STATION_FTUE_SHOWN = "shop_station_ftue_shown";
    static constexpr const char* FURNACE_STATION_FTUE_SHOWN = "furnace_station_ftue_shown";
    static constexpr const char* FURNACE_DEPOSIT_HEAD = "furnace_deposit_head";
    static constexpr const char* SAVED_COLLECTABLES = "saved_collectables";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    // Base keys alone are registered: a value for sub-key 2 is stored as tolat_heads_collected2,
    // yet the manager looks up tolat_heads_collected to find this bucket, so new sub-keys need no
    // registration.
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict,
                     {TOLAT_HEADS_COLLECTED, ZOMBIES_SPAWN_DATA, VISUAL_DATA_STORED, SHOP_STATION_FTUE_SHOWN,
                      FURNACE_STATION_FTUE_SHOWN, FURNACE_DEPOSIT_HEAD, SAVED_COLLECTABLES});
    }
};

}  // namespace BNCore
