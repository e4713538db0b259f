/*
 * Maps the two answer keys to this bucket. Answered and accepted are separate values, so the table
 * can tell a refusal from a question that has not been answered yet.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_CORE": the answers to the advertising-tracking question.
class BucketCore final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_CORE";
    static constexpr const char* IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr const char* IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {IDFA_HARD_ANSWERED, IDFA_HARD_ACCEPTED});
    }
};

}  // namespace BNCore
