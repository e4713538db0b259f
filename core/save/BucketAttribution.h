/*
 * Names the attribution keys and maps them to this bucket, while the base class holds, saves and
 * loads the values. The strings are the saved names, so changing one leaves values stored under
 * the old name unread.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_ATTRIBUTION": install-attribution state and conversion-value counters.
class BucketAttribution final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_ATTRIBUTION";
    static constexpr const char* MIGRATED_FLAG = "migrated_to_appsflyer";
    static constexpr const char* ATTR_TOTAL_IMPRESSIONS = "attr_total_impressions";
    static constexpr const char* ATTR_TOTAL_REVENUE = "attr_total_revenue";
    static constexpr const char* CURRENT_CV = "current_cv";
    static constexpr const char* REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";
    static constexpr const char* SESSION_TIME_SINCE_LAST_CV_UPDATE = "session_time_since_last_cv_update";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        // A key constant left out of this list is not mapped to this bucket, so add new ones here
        // too.
        RegisterKeys(keyBucketDict, {MIGRATED_FLAG, ATTR_TOTAL_IMPRESSIONS, ATTR_TOTAL_REVENUE, CURRENT_CV,
                                     REVENUE_SINCE_LAST_CV_UPDATE, SESSION_TIME_SINCE_LAST_CV_UPDATE});
    }
};

}  // namespace BNCore
