/*
 * Claims eleven keys for one service bucket, which SaveDataManager::Initialise creates second,
 * loads from disk and keeps in memory until Save.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_USE_STATS": use statistics: sessions, boots, install time and version.
class BucketUseStats final : public BucketBase {
public:
    // This name is also what AddBucket compares: a project bucket with the same name is dropped
    // and this one stays.
    static constexpr const char* BUCKET_KEY = "BUCKET_USE_STATS";
    static constexpr const char* STATS_SESSION_COUNT = "stats_session_count";
    static constexpr const char* STATS_BOOT_COUNT = "stats_boot_count";
    // A key carries no type, so reader and writer must use matching calls: GetLong accepts only
    // text, which SetLong stores, so a value written with SetInt comes back from GetLong as the
    // default.
    static constexpr const char* STATS_INSTALL_TIME = "stats_install_time";
    static constexpr const char* STATS_SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr const char* STATS_BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr const char* STATS_SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    static constexpr const char* ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr const char* TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr const char* INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr const char* CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr const char* ORIGINAL_INSTALL_VERSION = "original_install_version";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict,
                     {STATS_SESSION_COUNT, STATS_BOOT_COUNT, STATS_INSTALL_TIME,
                      STATS_SESSION_COUNT_THIS_VERSION, STATS_BOOT_COUNT_THIS_VERSION,
                      STATS_SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                      INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION});
    }
};

}  // namespace BNCore
