/*
 * Maps six keys to one bucket through RegisterKeys; without that step
 * SaveDataManager::FindBucketForKey returns null for them.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_QUESTS": quests. Never created, so its keys read as defaults and are not kept.
class BucketQuests final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_QUESTS";
    // The stored name is the quoted text, such as questActive, and not the constant's name;
    // SaveDataManager::FullKey puts a sub-key straight after it, so questActive with sub-key 4
    // becomes questActive4.
    static constexpr const char* QUEST_COMPLETE = "questComplete";
    static constexpr const char* QUEST_ACTIVE = "questActive";
    static constexpr const char* SUB_QUEST_COMPLETE = "subQuestComplete";
    static constexpr const char* SUB_QUEST_STEP = "subQuestStep";
    static constexpr const char* ELEMENT_IS_RUNNING = "elementIsRunning";
    static constexpr const char* OBJECTIVE_ACCUMULATION = "objectiveAccumulation";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {QUEST_COMPLETE, QUEST_ACTIVE, SUB_QUEST_COMPLETE, SUB_QUEST_STEP,
                                     ELEMENT_IS_RUNNING, OBJECTIVE_ACCUMULATION});
    }
};

}  // namespace BNCore
