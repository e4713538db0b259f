#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_CLIENT_AB": client A/B test groups (the test id is the sub-key).
class BucketClientAB final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_CLIENT_AB";
    static constexpr const char* AB_TEST_GROUP = "AB_TEST_GROUP";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {AB_TEST_GROUP}); }
};

}  // namespace BNCore
