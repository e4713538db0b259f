#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_PALETTE": palette options. Never created, so its keys read as defaults and are not
// kept.
class BucketPalette final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_PALETTE";
    static constexpr const char* COLOR_BLIND_ON = "COLOR_BLIND_ON";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {COLOR_BLIND_ON}); }
};

}  // namespace BNCore
