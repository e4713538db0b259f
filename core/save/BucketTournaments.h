/*
 * Lists seven keys and claims them for one bucket in AddKeys, which SaveDataManager::Initialise
 * calls only for buckets in its list.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_TOURNAMENT": tournaments. Never created, so tournament values read as defaults and are
// not kept between runs.
class BucketTournaments final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_TOURNAMENT";
    // Constants and the RegisterKeys list must stay in step: a key declared here but left out of
    // that list has no bucket to go to.
    static constexpr const char* CURRENT_TOURNAMENT_INDEX = "CURRENT_TOURNAMENT_INDEX";
    static constexpr const char* HIGHEST_BEATEN_TOURNAMENT_INDEX = "HIGHEST_BEATEN_TOURNAMENT_INDEX";
    static constexpr const char* CURRENT_TOURNAMENT_TITLE = "CURRENT_TOURNAMENT_TITLE";
    static constexpr const char* CURRENT_TOURNAMENT_ELIMINATION_AMOUNT =
        "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT";
    static constexpr const char* CURRENT_TOURNAMENT_CURRENT_ROUND = "CURRENT_TOURNAMENT_CURRENT_ROUND";
    static constexpr const char* CURRENT_TOURNAMENT_FINAL_ROUND = "CURRENT_TOURNAMENT_FINAL_ROUND";
    static constexpr const char* CURRENT_TOURNAMENT_COMPETITORS = "CURRENT_TOURNAMENT_COMPETITORS";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    // A key here must differ from those of every other bucket in the manager's list, since a
    // repeated one makes Initialise throw.
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict,
                     {CURRENT_TOURNAMENT_INDEX, HIGHEST_BEATEN_TOURNAMENT_INDEX, CURRENT_TOURNAMENT_TITLE,
                      CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, CURRENT_TOURNAMENT_CURRENT_ROUND,
                      CURRENT_TOURNAMENT_FINAL_ROUND, CURRENT_TOURNAMENT_COMPETITORS});
    }
};

}  // namespace BNCore
