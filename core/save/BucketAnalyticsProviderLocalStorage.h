/*
 * Ties the two item keys to this bucket in the shared key map. The values themselves sit in the
 * base class's table, which is stored as one entry under BUCKET_KEY.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE": analytics events held until they are sent.
class BucketAnalyticsProviderLocalStorage final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";
    static constexpr const char* ITEM_COUNT = "item_count";
    static constexpr const char* ITEM_JSON = "item_json";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {ITEM_COUNT, ITEM_JSON});
    }
};

}  // namespace BNCore
