#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_MISSION": missions. Never created, so its keys read as defaults and are not kept.
class BucketMission final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_MISSION";
    static constexpr const char* CURRENT_QUEST_INDEX = "current_quest_index";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {CURRENT_QUEST_INDEX}); }
};

}  // namespace BNCore
