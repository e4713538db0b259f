/*
 * Names the bucket and its single value key, and maps that key to this bucket; registration throws
 * if the key is already in the map.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_ANALYTICS": analytics one-off flags.
class BucketAnalytics final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS";
    static constexpr const char* SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {SENT_PLAYER_INSTALL_EVENT});
    }
};

}  // namespace BNCore
