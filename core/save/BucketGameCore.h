/*
 * Maps the level and stage index keys to this bucket. ProgressManager reads and writes its
 * position under them, and BucketGameplaySubmodule moves older progress values to them, so all
 * three must agree on the names.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_GAME_CORE": level and stage progress.
class BucketGameCore final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_GAME_CORE";
    static constexpr const char* PROGRESS_MANAGER_LEVEL_INDEX = "progress_manager_level_index";
    static constexpr const char* PROGRESS_MANAGER_STAGE_INDEX = "progress_manager_stage_index";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {PROGRESS_MANAGER_LEVEL_INDEX, PROGRESS_MANAGER_STAGE_INDEX});
    }
};

}  // namespace BNCore
