/*
 * Checks how progress saved under old keys moves to the new index keys when the save manager
 * starts. Each case fills the preferences store by hand, calls Restart to run the move, then looks
 * at the values, the old entries and the stored bucket. The second test adds later starts, where a
 * leftover old entry must not replace newer progress.
 */
#include <gtest/gtest.h>

#include "core/save/BucketGameCore.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "tests/core/save/SaveTestSupport.h"

using BNCore::BucketGameCore;
using BNCore::BucketGameplaySubmodule;
using BNCore::JsonValue;

namespace {
// These names serve twice: as plain preference entries and as fields inside the gameplay bucket.
constexpr const char* LEVEL = BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL;
constexpr const char* STAGE = BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE;
constexpr const char* LEVEL_INDEX = BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX;
constexpr const char* STAGE_INDEX = BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX;
}  // namespace

// -2 marks absence because -1 is itself a stored value under test. In "each key on its own", the
// saved level 5 stays and the plain 4 remains, while the missing stage index takes 2 and the plain
// stage entry is deleted.
struct LegacyCase {
    const char* name;
    int plainLevel, plainStage;               // -2: no plain entry
    int bucketLevel;                          // -2: not in the gameplay bucket
    int savedLevelIndex, savedStageIndex;     // -2: nothing saved yet
    int expectLevelIndex, expectStageIndex;   // -2: absent
    bool expectPlainLevel, expectPlainStage;  // plain entries still there afterwards
};

TEST_F(SaveTest, LegacyProgressMovesOnlyIntoAnEmptyIndex) {
    const LegacyCase cases[] = {
        {"plain entries move and go", 4, 2, -2, -2, -2, 4, 2, false, false},
        {"saved progress wins over a stale entry", 4, 2, -2, 9, 3, 9, 3, true, true},
        {"each key on its own", 4, 2, -2, 5, -2, 5, 2, true, false},
        {"a legacy value inside the bucket", -2, -2, 3, -2, -2, 3, -2, false, false},
        {"the bucket's value before the plain one", 6, -2, 3, -2, -2, 3, -2, false, false},
        {"-1 means no value", -1, -1, -2, -2, -2, -2, -2, true, true},
    };
    for (const LegacyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each starts by emptying it.
        engine::PlayerPrefs::DeleteAll();
        if (c.plainLevel != -2) engine::PlayerPrefs::SetInt(LEVEL, c.plainLevel);
        if (c.plainStage != -2) engine::PlayerPrefs::SetInt(STAGE, c.plainStage);
        if (c.bucketLevel != -2) {
            engine::PlayerPrefs::SetString(
                BucketGameplaySubmodule::BUCKET_KEY,
                MakeEnvelope("{\"progress_manager_level\":" + std::to_string(c.bucketLevel) + "}"));
        }
        std::string saved;
        if (c.savedLevelIndex != -2)
            saved += "\"progress_manager_level_index\":" + std::to_string(c.savedLevelIndex);
        if (c.savedStageIndex != -2) {
            // Levels and stages such as 9 and 3 become two fields joined by a comma; a stage alone
            // gets none, which keeps the JSON valid.
            saved += std::string(saved.empty() ? "" : ", ") +
                     "\"progress_manager_stage_index\":" + std::to_string(c.savedStageIndex);
        }
        if (!saved.empty())
            engine::PlayerPrefs::SetString(BucketGameCore::BUCKET_KEY, MakeEnvelope("{" + saved + "}"));

        const auto save = Restart();
        // The -2 default tells a missing key apart from the real values in the table.
        EXPECT_EQ(save->GetInt(LEVEL_INDEX, "", -2), c.expectLevelIndex);
        EXPECT_EQ(save->GetInt(STAGE_INDEX, "", -2), c.expectStageIndex);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(LEVEL), c.expectPlainLevel);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(STAGE), c.expectPlainStage);
        // The old keys are gone from their bucket.
        EXPECT_EQ(save->FindBucket(BucketGameplaySubmodule::BUCKET_KEY)->FindValue(LEVEL), nullptr);

        // Whatever moved is already in the store's progress entry, before any Save: a flush
        // carries it together with the deletions.
        const bool moved = c.expectLevelIndex != c.savedLevelIndex || c.expectStageIndex != c.savedStageIndex;
        // A move shows as an expected index that differs from the seeded one. The stale-entry row
        // has 9 and 3 on both sides, so it skips these checks.
        if (moved) {
            const auto table = EnvelopeTable(Entry(BucketGameCore::BUCKET_KEY));
            ASSERT_TRUE(table);
            for (const auto& [key, value] :
                 {std::pair{LEVEL_INDEX, c.expectLevelIndex}, {STAGE_INDEX, c.expectStageIndex}}) {
                const JsonValue* stored = table->Find(key);
                // An index that had no source must be missing from the table, not written as a
                // placeholder.
                if (value == -2) {
                    EXPECT_EQ(stored, nullptr) << key;
                } else {
                    ASSERT_NE(stored, nullptr) << key;
                    EXPECT_EQ(*stored, JsonValue(value)) << key;
                }
            }
            // The start has already written the bucket, so nothing in it still waits for a save.
            EXPECT_FALSE(save->FindBucket(BucketGameCore::BUCKET_KEY)->NeedsSaveToDisk());
        }
    }
}

TEST_F(SaveTest, LaterStartsKeepCurrentProgress) {
    engine::PlayerPrefs::SetInt(LEVEL, 4);
    engine::PlayerPrefs::SetInt(STAGE, 2);
    {
        const auto first = Restart();
        EXPECT_EQ(first->GetInt(LEVEL_INDEX, "", 0), 4);
        first->SetInt(LEVEL_INDEX, "", 7);  // the player moves on
        first->SetInt(STAGE_INDEX, "", 0);
        ASSERT_TRUE(first->Save());
    }
    for (int start = 0; start < 2; ++start) {
        // Even a stale plain entry written back by something else never overwrites progress.
        engine::PlayerPrefs::SetInt(LEVEL, 4);
        const auto later = Restart();
        EXPECT_EQ(later->GetInt(LEVEL_INDEX, "", 0), 7);
        // Stage 0 is real progress, so the default is -1 here: a lost entry would read as -1, not
        // 0.
        EXPECT_EQ(later->GetInt(STAGE_INDEX, "", -1), 0);
    }
}
