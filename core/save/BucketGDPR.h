#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "GDPR": consent answers and when they were given (the consent kind is the sub-key).
class BucketGDPR final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "GDPR";
    static constexpr const char* AGREED = "agreed_";
    static constexpr const char* TIME_AGREED = "time_agreed_";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {AGREED, TIME_AGREED}); }
};

}  // namespace BNCore
