#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_DEVICE": the device's identity (the vendor id).
class BucketDevice final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_DEVICE";
    static constexpr const char* VENDOR_ID = "vendor_id";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {VENDOR_ID}); }
};

}  // namespace BNCore
