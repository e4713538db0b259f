/*
 * Ties one key to this bucket: once AddKeys has run in SaveDataManager::Initialise, reads and
 * writes of that key are routed to the values held here.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_HAPTIC_MANAGER": the haptics switch.
class BucketHaptic final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";
    static constexpr const char* HAPTIC_ENABLED = "haptic_enabled";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {HAPTIC_ENABLED}); }
};

}  // namespace BNCore
